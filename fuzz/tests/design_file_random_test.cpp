// Design files under random contents: a save and an open give back the same controls, whatever
// the texts (Chinese, commas, blanks, empty) and the numbers (each width, any magnitude); a file
// that is cut short, or is not a design file, changes nothing; a target that cannot be replaced
// keeps its old contents.
#include "common/numtext.h"
#include "common/tests/temp_folder.h"
#include "morvane/files/design_file.h"
#include "morvane/core/tests/test_forms.h"
#include "morvane/core/input_fields.h"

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

class Folder : public testtools::TempFolderTest {
protected:
    Folder() : TempFolderTest("hardening-in") {}
    void TearDown() override {
        setImmutable(false);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        TempFolderTest::TearDown();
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

// What a control shows after its text went into the field and back: a text as typed, a number
// by the number-to-text rule of the field's width.
std::string shown(const std::string& typed, FieldWidth width) {
    const double v = common::leadingNumber(typed);
    switch (width) {
        case FieldWidth::text: return typed;
        case FieldWidth::bits32: return common::toText(static_cast<float>(v));
        case FieldWidth::bits64: return common::toText(v);
    }
    return {};
}

TEST_F(Folder, RandomDesignsComeBackAsTheSameControls) {
    std::mt19937 rng(20020901);
    const fs::path file = dir / "design.in";
    for (int round = 0; round < 600; ++round) {
        FormInputs typed = FormInputs::defaults("");
        for (const InputField& f : kInputFields) {
            const FieldWidth width = f.member.width();
            typed.text(f) =
                width == FieldWidth::text ? randomText(rng) : randomNumber(rng, width == FieldWidth::bits32);
        }
        typed.Combo1 = rng() % 2;
        typed.Combo2 = rng() % 3;
        typed.Combo3 = rng() % 3;
        typed.code = kDesignCodes[rng() % kDesignCodes.size()].code;
        typed.Check1 = rng() % 2;

        DesignRecord record;
        DesignFile toWrite;
        ASSERT_EQ(prepareSave(record, typed, toWrite), "");
        FileOutcome written = writeDesignFile(file.string(), toWrite);
        ASSERT_TRUE(written.ok) << written.message;
        ReadOutcome read = readDesignFile(file.string());
        ASSERT_TRUE(read.file.has_value()) << read.message << "\n" << slurp(file);

        DesignRecord opened;
        FormInputs form = FormInputs::defaults("other");
        form.Combo1 = form.Combo2 = form.Combo3 = -1;
        form.code = kDesignCodes[(indexOf(typed.code) + 1) % kDesignCodes.size()].code;
        form.Check1 = !typed.Check1;
        applyDesignFile(*read.file, opened, form);

        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + slurp(file));
        for (const InputField& f : kInputFields)
            EXPECT_EQ(form.text(f), shown(typed.text(f), f.member.width())) << f.control << " typed "
                                                                                     << typed.text(f);
        EXPECT_EQ(form.Combo1, typed.Combo1);
        EXPECT_EQ(form.Combo2, typed.Combo2);
        EXPECT_EQ(form.Combo3, typed.Combo3);
        EXPECT_EQ(form.code, typed.code);
        EXPECT_EQ(form.Check1, typed.Check1);

        // saved again from what was opened, the file is the same to the byte
        const std::string first = slurp(file);
        DesignFile again;
        ASSERT_EQ(prepareSave(opened, form, again), "");
        ASSERT_TRUE(writeDesignFile(file.string(), again).ok);
        EXPECT_EQ(slurp(file), first);
        if (HasFailure()) break;
    }
}

// ---- files that are not whole ----

std::string defaultFileBytes() {
    FormInputs f = FormInputs::defaults("02-07-30 20:08:07");
    f.Combo1 = f.Combo2 = f.Combo3 = 0;
    f.Check1 = true;
    DesignRecord record;
    DesignFile d;
    EXPECT_EQ(prepareSave(record, f, d), "");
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
    morvane::testing::textOf(f, "text1") = "另一个工程";
    f.Combo1 = f.Combo2 = f.Combo3 = 1;
    f.code = DesignCode::gbj18;
    DesignRecord record;
    DesignFile d;
    ASSERT_EQ(prepareSave(record, f, d), "");
    FileOutcome w = writeDesignFile(file.string(), d);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.message.empty());
    EXPECT_EQ(slurp(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
