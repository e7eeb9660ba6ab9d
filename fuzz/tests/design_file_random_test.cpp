// Design files under random contents: a save and an open give back the same controls, whatever
// the texts (Chinese, commas, blanks, empty) and the numbers (each width, any magnitude); a file
// that is cut short, or is not a design file, changes nothing; a target that cannot be replaced
// keeps its old contents.
#include "common/numtext.h"
#include "morvane/engine/design_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace morvane;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Folder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "hardening-in-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        setImmutable(false);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Makes the folder refuse new and renamed entries: read-only for a normal user, immutable
    // for root (whom permissions do not stop). False when neither can be done here.
    bool lockFolder() {
        if (::geteuid() != 0) {
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
            return true;
        }
        return setImmutable(true);
    }
    bool setImmutable(bool on) {
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
};

// ---- random designs ----

std::string randomText(std::mt19937& rng) {
    static const char* const pieces[] = {"工程", "檁条", "计算", "，", "（", "）", "＝", "：", ",", ", ", " ", "  ",
                                         "a",    "Z",    "7",    "-", "****", "\t", "/", "1,234", "墙(屋)面"};
    std::string s;
    for (int n = rng() % 6; n > 0; --n) s += pieces[rng() % std::size(pieces)];
    return s;  // empty one time in six
}

// A number as a user might type it: any magnitude the field's width holds, either sign, as many
// digits as the rule keeps or more, in plain or exponent form.
std::string randomNumber(std::mt19937& rng, bool narrow) {
    switch (rng() % 8) {
        case 0: return "0";
        case 1: return std::to_string(static_cast<int>(rng() % 2001) - 1000);
        default: break;
    }
    int maxExponent = narrow ? 37 : 300;
    double mantissa = std::uniform_real_distribution<double>(1.0, 10.0)(rng);
    int exponent = static_cast<int>(rng() % (2 * maxExponent + 1)) - maxExponent;
    double v = mantissa * std::pow(10.0, exponent) * (rng() % 2 ? -1 : 1);
    char buf[64];
    std::snprintf(buf, sizeof buf, rng() % 2 ? "%.*g" : "%.*e", static_cast<int>(rng() % 17) + 1, v);
    return buf;
}

const std::vector<std::string FormInputs::*> kNarrow = {&FormInputs::text4, &FormInputs::text5, &FormInputs::text6,
                                                        &FormInputs::text7, &FormInputs::text9, &FormInputs::text11,
                                                        &FormInputs::text13};
const std::vector<std::string FormInputs::*> kWide = {&FormInputs::text8,  &FormInputs::text10, &FormInputs::text12,
                                                      &FormInputs::Text14, &FormInputs::Text15, &FormInputs::Text16,
                                                      &FormInputs::Text17, &FormInputs::Text18};

// What a numeric control shows after the value went into its field: the number-to-text rule
// of the field's width.
std::string shown(const std::string& typed, bool narrow) {
    double v = common::leadingNumber(typed);
    return narrow ? common::toText(static_cast<float>(v)) : common::toText(v);
}

TEST_F(Folder, RandomDesignsComeBackAsTheSameControls) {
    std::mt19937 rng(20020901);
    const fs::path file = dir / "design.in";
    for (int round = 0; round < 600; ++round) {
        FormInputs typed = FormInputs::defaults("");
        typed.text1 = randomText(rng);
        typed.text2 = randomText(rng);
        typed.text3 = randomText(rng);
        for (auto f : kNarrow) typed.*f = randomNumber(rng, true);
        for (auto f : kWide) typed.*f = randomNumber(rng, false);
        typed.Combo1 = rng() % 2;
        typed.Combo2 = rng() % 3;
        typed.Combo3 = rng() % 3;
        const bool code1 = rng() % 2, restrained = rng() % 2;

        DesignInput record;
        DesignFile toWrite;
        ASSERT_EQ(prepareSave(record, typed, code1, restrained, toWrite), "");
        FileOutcome written = writeDesignFile(file.string(), toWrite);
        ASSERT_TRUE(written.ok) << written.message;
        ReadOutcome read = readDesignFile(file.string());
        ASSERT_TRUE(read.file.has_value()) << read.message << "\n" << slurp(file);

        DesignInput opened;
        FormInputs form = FormInputs::defaults("other");
        form.Combo1 = form.Combo2 = form.Combo3 = -1;
        bool code1After = !code1, restrainedAfter = !restrained;
        applyDesignFile(*read.file, opened, form, code1After, restrainedAfter);

        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + slurp(file));
        EXPECT_EQ(form.text1, typed.text1);
        EXPECT_EQ(form.text2, typed.text2);
        EXPECT_EQ(form.text3, typed.text3);
        for (auto f : kNarrow) EXPECT_EQ(form.*f, shown(typed.*f, true)) << "typed " << typed.*f;
        for (auto f : kWide) EXPECT_EQ(form.*f, shown(typed.*f, false)) << "typed " << typed.*f;
        EXPECT_EQ(form.Combo1, typed.Combo1);
        EXPECT_EQ(form.Combo2, typed.Combo2);
        EXPECT_EQ(form.Combo3, typed.Combo3);
        EXPECT_EQ(code1After, code1);
        EXPECT_EQ(restrainedAfter, restrained);

        // saved again from what was opened, the file is the same to the byte
        const std::string first = slurp(file);
        DesignFile again;
        ASSERT_EQ(prepareSave(opened, form, code1After, restrainedAfter, again), "");
        ASSERT_TRUE(writeDesignFile(file.string(), again).ok);
        EXPECT_EQ(slurp(file), first);
        if (HasFailure()) break;
    }
}

// ---- files that are not whole ----

std::string defaultFileBytes() {
    FormInputs f = FormInputs::defaults("02-07-30 20:08:07");
    f.Combo1 = f.Combo2 = f.Combo3 = 0;
    DesignInput record;
    DesignFile d;
    EXPECT_EQ(prepareSave(record, f, true, true, d), "");
    std::string bytes;
    EXPECT_TRUE(designFileBytes(d, bytes).ok);
    return bytes;
}

// A file cut inside its last quoted text (the restraint text) was once taken, the cut text
// silently clearing Check1.
TEST(DesignFileCut, EveryCutThatLosesMoreThanTheLastLineEndIsRefused) {
    const std::string whole = defaultFileBytes();
    ASSERT_EQ(whole.substr(whole.size() - 2), "\r\n");
    for (std::size_t n = 0; n + 2 < whole.size(); ++n) {
        ReadOutcome r = parseDesignFile(whole.substr(0, n));
        EXPECT_FALSE(r.file.has_value()) << "cut after " << n << " of " << whole.size() << " bytes";
        EXPECT_FALSE(r.message.empty());
    }
}

TEST(DesignFileBinary, RandomBytesAndAProgramAreRefused) {
    std::mt19937 rng(7);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes(rng() % 400 + 1, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        ReadOutcome r = parseDesignFile(bytes);
        ASSERT_FALSE(r.file.has_value()) << "round " << round;
        ASSERT_FALSE(r.message.empty());
    }
    ReadOutcome r = readDesignFile("/proc/self/exe");
    EXPECT_FALSE(r.file.has_value());
    EXPECT_FALSE(r.message.empty());
}

// ---- a target that cannot be replaced ----

TEST_F(Folder, ATargetThatCannotBeReplacedKeepsItsContents) {
    const fs::path file = dir / "design.in";
    const std::string old = defaultFileBytes();
    { std::ofstream(file, std::ios::binary) << old; }
    if (!lockFolder()) GTEST_SKIP() << "this file system cannot lock a folder against root";

    FormInputs f = FormInputs::defaults("x");
    f.text1 = "另一个工程";
    f.Combo1 = f.Combo2 = f.Combo3 = 1;
    DesignInput record;
    DesignFile d;
    ASSERT_EQ(prepareSave(record, f, false, false, d), "");
    FileOutcome w = writeDesignFile(file.string(), d);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.message.empty());
    EXPECT_EQ(slurp(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
