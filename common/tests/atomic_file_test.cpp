// The one file writer: all or nothing, a read-only file refused, a full disk reported, links
// kept, nothing left behind by a save that is killed.
#include "common/atomic_file.h"
#include "common/tests/small_disk.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

// Whether files in `dir` can be made without a name, as the writer makes them where it can.
bool unnamedFilesIn(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A save in a child process, stopped where a crash would stop it: with part of the bytes written,
// or with all of them named beside the target just before it is replaced. The child waits there
// until it is killed or let go on.
class StoppedSave {
public:
    enum Where { writing, beforeReplace };

    StoppedSave(const fs::path& target, Where where) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
        pid_ = ::fork();
        if (pid_ != 0) {
            ::close(ready_[1]);
            ::close(go_[0]);
            char c = 0;
            stopped_ = ::read(ready_[0], &c, 1) == 1;
            return;
        }
        const auto stopHere = [this] {
            char c = 'r';
            if (::write(ready_[1], &c, 1) != 1 || ::read(go_[0], &c, 1) != 1) ::_exit(3);
        };
        common::AtomicFile file(target.string(), where == beforeReplace ? std::function<void()>(stopHere) : nullptr);
        file.write("the child's ");
        if (where == writing) stopHere();
        file.write("whole text");
        ::_exit(file.commit() ? 0 : 1);
    }
    ~StoppedSave() {
        if (pid_ > 0 && !reaped_) kill();
        for (int fd : {ready_[0], go_[1]})
            if (fd >= 0) ::close(fd);
    }

    // The child is at its stop.
    bool stopped() const { return stopped_; }
    void kill() {
        ::kill(pid_, SIGKILL);
        reap();
    }
    // Lets the child finish its save; its exit status.
    int goOn() {
        const char c = 'g';
        if (::write(go_[1], &c, 1) != 1) return -1;
        return reap();
    }

private:
    int reap() {
        int status = 0;
        reaped_ = ::waitpid(pid_, &status, 0) == pid_;
        return reaped_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool stopped_ = false;
    bool reaped_ = false;
};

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

// A link to a file not there yet stays a link: the file is made where it points, as a save through
// a link to an existing file replaces that file.
TEST_F(AtomicFileTest, ADanglingLinkStaysALinkAndTheFileIsMadeWhereItPoints) {
    fs::create_directory(dir / "elsewhere");
    struct Case {
        const char* link;
        std::vector<fs::path> chain;  // what each link points to, in turn
        fs::path landsAt;
    };
    const Case cases[] = {
        {"beside.txt", {"new.txt"}, dir / "new.txt"},
        {"absolute.txt", {dir / "elsewhere" / "far.txt"}, dir / "elsewhere" / "far.txt"},
        {"twice.txt", {"hop.txt", "elsewhere/end.txt"}, dir / "elsewhere" / "end.txt"},
    };
    for (const Case& c : cases) {
        fs::path from = dir / c.link;
        for (const fs::path& to : c.chain) {
            fs::create_symlink(to, from);
            from = to.is_absolute() ? to : dir / to;
        }
        const common::FileWrite w = common::writeFileAtomically((dir / c.link).string(), c.link);
        EXPECT_TRUE(w.ok) << c.link << ": " << w.reason;
        EXPECT_TRUE(fs::is_symlink(dir / c.link)) << c.link;
        EXPECT_EQ(fs::read_symlink(dir / c.link), c.chain.front()) << c.link;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.landsAt))) << c.landsAt;
        EXPECT_EQ(slurp(dir / c.link), c.link);
    }
    // A link into a folder that does not exist, and links in a ring: refused, the links kept.
    fs::create_symlink("missing/f.txt", dir / "nowhere.txt");
    fs::create_symlink("ring-b.txt", dir / "ring-a.txt");
    fs::create_symlink("ring-a.txt", dir / "ring-b.txt");
    for (const auto& [link, reason] : {std::pair{"nowhere.txt", "文件夹不存在"}, std::pair{"ring-a.txt", "符号链接"}}) {
        const common::FileWrite w = common::writeFileAtomically((dir / link).string(), "x");
        EXPECT_FALSE(w.ok) << link;
        EXPECT_NE(w.reason.find(reason), std::string::npos) << link << ": " << w.reason;
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    }
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"absolute.txt", "beside.txt", "elsewhere", "hop.txt", "new.txt",
                                                      "nowhere.txt", "ring-a.txt", "ring-b.txt", "twice.txt"}));
}

// A save killed half way leaves no file behind: none at all where the new file has no name until
// it is whole; otherwise, and when it is killed in the instant between naming it and the rename,
// the next save to the folder removes what it left. The old file stays as it was either way.
TEST_F(AtomicFileTest, ASaveKilledHalfWayLeavesNoFileBehind) {
    const fs::path target = dir / "k.pdf";
    for (const StoppedSave::Where where : {StoppedSave::writing, StoppedSave::beforeReplace}) {
        SCOPED_TRACE(where == StoppedSave::writing ? "killed while writing" : "killed before the rename");
        spit(target, "old");
        {
            StoppedSave save(target, where);
            ASSERT_TRUE(save.stopped());
            if (where == StoppedSave::beforeReplace) {
                EXPECT_EQ(entries(dir).size(), 2u);  // named, whole
            }
            save.kill();
        }
        EXPECT_EQ(slurp(target), "old");
        if (where == StoppedSave::writing && unnamedFilesIn(dir)) {
            EXPECT_EQ(entries(dir), std::vector<std::string>{"k.pdf"});
        }
        ASSERT_TRUE(common::writeFileAtomically((dir / "other.txt").string(), "next").ok);
        EXPECT_EQ(entries(dir), (std::vector<std::string>{"k.pdf", "other.txt"}));
        EXPECT_EQ(slurp(target), "old");
        fs::remove(dir / "other.txt");
    }
}

// What another save is writing is no leftover, however long it takes.
TEST_F(AtomicFileTest, ASaveInProgressKeepsItsFileWhileAnotherSavesBesideIt) {
    spit(dir / "slow.txt", "old");
    StoppedSave slow(dir / "slow.txt", StoppedSave::beforeReplace);
    ASSERT_TRUE(slow.stopped());
    ::sleep(1);  // plainly older than the next save: only its lock can keep it
    ASSERT_TRUE(common::writeFileAtomically((dir / "quick.txt").string(), "quick").ok);
    EXPECT_EQ(entries(dir).size(), 3u);
    EXPECT_EQ(slow.goOn(), 0);
    EXPECT_EQ(slurp(dir / "slow.txt"), "the child's whole text");
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"quick.txt", "slow.txt"}));
}

// Only what is plainly a killed save's own file goes: named as the writer names its files, a file,
// the user's, older than the save; nothing else that happens to look like one.
TEST_F(AtomicFileTest, OnlyFilesLeftByKilledSavesOfTheUserAreRemoved) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        bool removed;
        enum { file, folder, link, future, others } kind = file;
    };
    const Case cases[] = {
        {".k.pdf.engcalc-Ab3dE6gH", true},
        {".x.engcalc-00000000", true},
        {".k.pdf.Ab3dE6gH", false},  // no mark: perhaps the user's own
        {"k.pdf.engcalc-Ab3dE6gH", false},  // not hidden
        {".k.pdf.engcalc-Ab3dE6g", false},  // seven letters
        {".k.pdf.engcalc-Ab3dE6g_", false},
        {".k.pdf.engcalc-Ab3dE6gH.bak", false},
        {".dir.engcalc-Ab3dE6gH", false, Case::folder},
        {".lnk.engcalc-Ab3dE6gH", false, Case::link},
        {".new.engcalc-Ab3dE6gH", false, Case::future},  // newer than the save
        {".their.engcalc-Ab3dE6gH", !root, Case::others},  // another user's (as root only)
    };
    for (const Case& c : cases) {
        const fs::path p = dir / c.name;
        if (c.kind == Case::folder) {
            fs::create_directory(p);
        } else if (c.kind == Case::link) {
            spit(dir / "pointed-at", "kept");
            fs::create_symlink("pointed-at", p);
        } else {
            spit(p, "left");
        }
        if (c.kind == Case::future) {
            const timespec times[2] = {{std::time(nullptr) + 3600, 0}, {std::time(nullptr) + 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
        } else {
            const timespec times[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
        }
        if (c.kind == Case::others && root) {
            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
        }
    }
    ASSERT_TRUE(common::writeFileAtomically((dir / "k.pdf").string(), "new").ok);
    for (const Case& c : cases) EXPECT_EQ(!fs::exists(fs::symlink_status(dir / c.name)), c.removed) << c.name;
    EXPECT_EQ(slurp(dir / "pointed-at"), "kept");
}

// Every cause is worded in Chinese; the system's English words never reach a message.
TEST(FileErrorText, IsChineseForEveryCause) {
    EXPECT_EQ(common::fileErrorText(EISDIR), "该名称是一个文件夹");
    EXPECT_EQ(common::fileErrorText(ENOENT), "文件夹不存在");
    EXPECT_EQ(common::fileReadErrorText(ENOENT), "文件不存在");
    EXPECT_EQ(common::fileReadErrorText(EACCES), "没有读取权限");
    for (int err = 1; err < 134; ++err) {
        for (const std::string& text : {common::fileErrorText(err), common::fileReadErrorText(err)}) {
            EXPECT_FALSE(text.empty()) << err;
            EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }), 0)
                << err << ": " << text;
        }
    }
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
        // The new file has no name while it is written, where the file system allows that.
        EXPECT_EQ(entries(dir).size(), unnamedFilesIn(dir) ? 1u : 2u);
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
