#include "unit/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;
using unit::Mode;

namespace {

class SettingsFile : public testing::Test {
protected:
    fs::path dir;
    fs::path file;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("unit-settings-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / unit::kSettingsFileName;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string bytes() const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void put(const std::string& content) const {
        std::ofstream out(file, std::ios::binary);
        out << content;
    }
};

}  // namespace

TEST_F(SettingsFile, EachModeWritesItsTwoBytes) {
    EXPECT_TRUE(unit::writeModeSetting(file.string(), unit::settingOf(Mode::standard)));
    EXPECT_EQ(bytes(), std::string("\xFF\xFF", 2));
    EXPECT_EQ(unit::readModeSetting(file.string()), -1);
    EXPECT_TRUE(unit::writeModeSetting(file.string(), unit::settingOf(Mode::scientific)));
    EXPECT_EQ(bytes(), std::string("\x00\x00", 2));
    EXPECT_EQ(unit::readModeSetting(file.string()), 0);
}

TEST_F(SettingsFile, ReadsLittleEndianAndWritesOverTheFirstTwoBytesOnly) {
    put(std::string("\x05\x00\xAA", 3));
    EXPECT_EQ(unit::readModeSetting(file.string()), 5);
    put(std::string("\x00\x80", 2));
    EXPECT_EQ(unit::readModeSetting(file.string()), -32768);
    put(std::string("\x05\x00\xAA", 3));
    EXPECT_TRUE(unit::writeModeSetting(file.string(), 0));
    EXPECT_EQ(bytes(), std::string("\x00\x00\xAA", 3));
}

TEST_F(SettingsFile, MissingShortOrUnreadableReadsScientific) {
    EXPECT_EQ(unit::readModeSetting(file.string()), 0);
    put("\xFF");
    EXPECT_EQ(unit::readModeSetting(file.string()), 0);
    EXPECT_EQ(unit::readModeSetting(dir.string()), 0);  // a folder where the file should be
}

TEST_F(SettingsFile, AWriteThatCannotHappenIsOnlyReported) {
    // a plain file in place of the program's folder: nothing can be created below it (even as root)
    put("x");
    const std::string below = (file / unit::kSettingsFileName).string();
    EXPECT_FALSE(unit::writeModeSetting(below, -1));
    EXPECT_EQ(unit::readModeSetting(below), 0);
    EXPECT_EQ(bytes(), "x");
}

TEST_F(SettingsFile, AReadOnlyFileKeepsItsMode) {
    put(std::string("\xFF\xFF\x07", 3));
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(unit::writeModeSetting(file.string(), 0));
    EXPECT_EQ(bytes(), std::string("\xFF\xFF\x07", 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(ModeAtLoad, NonzeroSelectsStandardAndANonzeroComplementScientific) {
    using V = std::vector<Mode>;
    EXPECT_EQ(unit::modesSelectedAtLoad(-1), V{Mode::standard});
    EXPECT_EQ(unit::modesSelectedAtLoad(0), V{Mode::scientific});
    EXPECT_EQ(unit::modesSelectedAtLoad(5), (V{Mode::standard, Mode::scientific}));
    EXPECT_EQ(unit::modesSelectedAtLoad(-32768), (V{Mode::standard, Mode::scientific}));
}
