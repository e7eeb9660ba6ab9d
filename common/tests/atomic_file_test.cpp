// The one file writer: all or nothing, a read-only file refused, a full disk reported.
#include "common/atomic_file.h"
#include "common/tests/small_disk.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public testtools::TempFolderTest {
protected:
    AtomicFileTest() : TempFolderTest("atomic-file") {}
};

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST_F(AtomicFileTest, NewFileTakesTheUmaskAReplacedOneKeepsItsModeAndOwner) {
    const mode_t mask = ::umask(022);
    const fs::path p = dir / "new.txt";
    EXPECT_TRUE(common::writeFileAtomically(p.string(), "first").ok);
    EXPECT_EQ(slurp(p), "first");
    EXPECT_EQ(modeOf(p), 0644u);

    ::chmod(p.c_str(), 0640);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    }
    const common::FileWrite w = common::writeFileAtomically(p.string(), "second, longer");
    ::umask(mask);
    EXPECT_TRUE(w.ok) << w.reason;
    EXPECT_EQ(w.reason, "");
    EXPECT_EQ(slurp(p), "second, longer");
    EXPECT_EQ(modeOf(p), 0640u);
    if (root) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(entries(dir), std::vector<std::string>{"new.txt"});
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheFileItReplaces) {
    spit(dir / "real.txt", "old");
    fs::create_symlink("real.txt", dir / "link.txt");
    ASSERT_TRUE(common::writeFileAtomically((dir / "link.txt").string(), "new").ok);
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(slurp(dir / "real.txt"), "new");
}

TEST_F(AtomicFileTest, WhatCannotBeATargetIsRefusedAndNothingIsLeftBehind) {
    fs::create_directory(dir / "folder");
    spit(dir / "plain", "x");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {(dir / "folder").string(), "文件夹"},
        {"/dev/null", "不是一个普通文件"},
        {(dir / "missing" / "f.txt").string(), "文件夹不存在"},
        {(dir / "plain" / "f.txt").string(), "不是文件夹"},
        {(dir / std::string(300, 'z')).string(), "文件名太长"},
        {"", "文件夹不存在"},
    };
    for (const Case& c : cases) {
        const common::FileWrite w = common::writeFileAtomically(c.path, "bytes");
        EXPECT_FALSE(w.ok) << c.path;
        EXPECT_NE(w.reason.find(c.reason), std::string::npos) << c.path << ": " << w.reason;
    }
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_EQ(slurp(dir / "plain"), "x");
}

TEST_F(AtomicFileTest, AFileNeverCommittedLeavesTheTargetAsItWas) {
    const fs::path p = dir / "kept.txt";
    spit(p, "old");
    {
        common::AtomicFile f(p.string());
        ASSERT_TRUE(f.ok()) << f.reason();
        EXPECT_TRUE(f.write("part one, "));
        EXPECT_TRUE(f.write("part two"));
        EXPECT_EQ(entries(dir).size(), 2u);  // the new file beside the old one
    }
    EXPECT_EQ(slurp(p), "old");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"kept.txt"});
}

// A file with no write bit is read-only for everyone: root could write it, but must not.
TEST_F(AtomicFileTest, AReadOnlyFileIsRefusedEvenForRoot) {
    const fs::path p = dir / "r.in";
    spit(p, "old");
    ::chmod(p.c_str(), 0444);
    const common::FileWrite w = common::writeFileAtomically(p.string(), "new");
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.reason.find("只读"), std::string::npos) << w.reason;
    EXPECT_EQ(slurp(p), "old");
    EXPECT_EQ(modeOf(p), 0444u);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"r.in"});
}

// An ordinary user may rename over any file of a folder they can write: the writer asks whether
// the file itself may be written by them.
TEST_F(AtomicFileTest, AnOrdinaryUserReplacesOnlyFilesTheyMayWrite) {
    if (::geteuid() != 0) {
        if (testtools::onCi()) FAIL() << "needs root to act as another user";
        GTEST_SKIP() << "needs root to act as another user: this check did not run";
    }
    constexpr uid_t kUser = 65534;
    ::chmod(dir.c_str(), 01777);  // a shared folder like /tmp
    spit(dir / "roots.txt", "root's");  // 0644, root's
    spit(dir / "own-readonly.txt", "the user's, read-only");
    ASSERT_EQ(::chown((dir / "own-readonly.txt").c_str(), kUser, kUser), 0);
    ::chmod((dir / "own-readonly.txt").c_str(), 0444);
    spit(dir / "own.txt", "the user's");
    ASSERT_EQ(::chown((dir / "own.txt").c_str(), kUser, kUser), 0);

    struct Case {
        const char* name;
        bool replaced;
    };
    for (const Case c : {Case{"roots.txt", false}, Case{"own-readonly.txt", false}, Case{"own.txt", true}}) {
        const fs::path p = dir / c.name;
        const std::string before = slurp(p);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(3);
            const common::FileWrite w = common::writeFileAtomically(p.string(), "replaced");
            ::_exit(w.ok ? 0 : w.reason.find("只读") != std::string::npos ? 1 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.replaced ? 0 : 1) << c.name;
        EXPECT_EQ(slurp(p), c.replaced ? "replaced" : before) << c.name;
    }
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"own-readonly.txt", "own.txt", "roots.txt"}));
}

// A disk full before the write and one that fills during it: the old file stays whole.
TEST(AtomicFileOnAFullDisk, KeepsTheOldFileAndSaysTheDiskIsFull) {
    testtools::SmallDisk disk(64);
    SUITE_REQUIRE_SMALL_DISK(disk);
    const std::string old(10000, 'o');
    spit(disk.file("old.pdf"), old);
    for (std::size_t room : {std::size_t(0), std::size_t(8192)}) {
        ASSERT_TRUE(disk.fill("filler", room));
        const common::FileWrite w = common::writeFileAtomically(disk.file("old.pdf"), std::string(100000, 'n'));
        EXPECT_FALSE(w.ok) << room;
        EXPECT_NE(w.reason.find("磁盘空间不足"), std::string::npos) << w.reason;
        EXPECT_EQ(slurp(disk.file("old.pdf")), old) << room;
        EXPECT_EQ(entries(disk.path()), (std::vector<std::string>{"filler", "old.pdf"})) << room;
    }
    // With room again the same write goes through.
    fs::remove(disk.file("filler"));
    EXPECT_TRUE(common::writeFileAtomically(disk.file("old.pdf"), std::string(20000, 'n')).ok);
    EXPECT_EQ(slurp(disk.file("old.pdf")), std::string(20000, 'n'));
}
