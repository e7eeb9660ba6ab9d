/*
 * Saves designs to files and opens them again, checking bytes, values and messages. Form controls
 * pass through prepareSave into a DesignFile, writeDesignFile or designFileBytes makes GBK text of
 * it, readDesignFile or parseDesignFile reads that text back, and applyDesignFile carries the
 * result into a record and a form. The text of the default design is one constant, compared with a
 * new file, a replaced file and the shipped example, so a change of format has to reach all three.
 * Tests of a refusal look at the message and, where a file was to be written, at what is left on
 * the disk.
 */
#include "morvane/files/design_file.h"

#include "common/gbk.h"
#include "common/tests/small_disk.h"
#include "common/tests/temp_folder.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/tests/test_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as two bytes, so line ends can be compared. A file that cannot be opened
// gives an empty string, not an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces what the file held. The stream closes when the function returns, so the bytes are in
// the file before the code under test opens it.
void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Expected texts are written here in UTF-8 and must pass through this before they are compared
// with file bytes. value() takes for granted that the text has a GBK form.
std::string gbk(const std::string& utf8) { return common::utf8ToGbk(utf8).value(); }

class DesignFileTest : public testtools::TempFolderTest {
protected:
    DesignFileTest() : TempFolderTest("morvane-file") {}

    // The default design with "Q235", "1/150", "0" chosen, CECS102:98, Check1 cleared.
    static FormInputs defaultForm() {
        // The time is a fixed text because it becomes the third item of the file, which is
        // compared byte for byte.
        FormInputs f = FormInputs::defaults("02-07-30 20:08:07");
        // 0 is the first entry of a list. With -1 in one of the three, prepareSave would refuse
        // the form.
        f.Combo1 = f.Combo2 = f.Combo3 = 0;
        return f;
    }
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns one. After a refusal the caller therefore goes on with a
    // DesignFile that was not filled.
    static DesignFile saved(const FormInputs& f) {
        DesignRecord rec;
        DesignFile out;
        EXPECT_EQ(prepareSave(rec, f, out), "");
        return out;
    }
    // The order of a directory listing is unspecified, so the tests compare the names only where
    // one is expected, and otherwise the count.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

// 23 items in lines of 8, 10 and 5: texts in quotes, numbers bare, CR LF after each line. The
// messages for short files count these items, so the slope 0.06 is item 8 and the span 7.2 is item
// 8 + 9 = 17.
const std::string kDefaultFile =
    "\"****工程墙(屋)面檁条计算\",\"20022308\",\"02-07-30 20:08:07\",250,75,20,2.5,0.06\r\n"
    "0.12,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n"
    "\"A3\",\"1/150\",\"0\",\"门式钢架轻型房屋钢结构技术规程CECS102:98\",\"屋面板不能阻止檩条的侧向失稳\"\r\n";

TEST_F(DesignFileTest, default_design_is_written_in_the_basic_write_form_in_gbk) {
    fs::path p = dir / "default.in";
    FileOutcome w = writeDesignFile(p.string(), saved(defaultForm()));
    ASSERT_TRUE(w.ok) << w.message;
    std::string bytes = slurp(p);
    EXPECT_EQ(bytes, gbk(kDefaultFile));
    // The expected text above went through utf8ToGbk itself. Two bytes written out by hand check
    // the encoding without it.
    EXPECT_EQ(bytes.substr(5, 2), "\xB9\xA4");  // 工 in GBK, after the quote and the four stars
    EXPECT_EQ(entries(), std::vector<std::string>{"default.in"});  // no temporary left behind
}

TEST_F(DesignFileTest, default_design_round_trip_gives_back_the_controls) {
    fs::path p = dir / "default.in";
    ASSERT_TRUE(writeDesignFile(p.string(), saved(defaultForm())).ok);
    ReadOutcome r = readDesignFile(p.string());
    ASSERT_TRUE(r.file.has_value()) << r.message;

    DesignRecord rec;
    FormInputs form;  // every list without a choice, empty texts
    // The code and the check box start opposite to what the file holds, so the checks below pass
    // only if applyDesignFile sets both.
    form.code = DesignCode::gbj18;
    form.Check1 = true;
    applyDesignFile(*r.file, rec, form);
    FormInputs expected = defaultForm();
    // Numbers come back in the number-to-text form of their width.
    testing::textOf(expected, "text9") = "1";
    testing::textOf(expected, "text11") = "7.2";
    testing::textOf(expected, "text12") = "1.5";
    testing::textOf(expected, "Text15") = "0.3";
    testing::textOf(expected, "Text18") = "1";
    for (const InputField& f : kInputFields) EXPECT_EQ(form.text(f), expected.text(f)) << f.control;
    EXPECT_EQ(form.Combo1, 0);
    EXPECT_EQ(form.Combo2, 0);
    EXPECT_EQ(form.Combo3, 0);
    EXPECT_EQ(form.code, DesignCode::cecs102);
    EXPECT_FALSE(form.Check1);
    // Equality is exact, so each literal has the width of its field: 7.2f for a 32-bit number,
    // 0.12 for a 64-bit one. 7.2f == 7.2 would be false.
    EXPECT_EQ(rec.Morvanelength, 7.2f);
    EXPECT_EQ(rec.kdeadload, 0.12);
}

TEST_F(DesignFileTest, every_code_and_a_comma_in_a_text_round_trip) {
    FormInputs f = defaultForm();
    testing::textOf(f, "text1") = "****北京,某仓库 屋面檩条";
    // Blanks inside the quotes belong to the text and must come back, unlike blanks around an
    // item, which the reader drops.
    testing::textOf(f, "text2") = " 2024,017 ";
    // The lists are saved as the text of the chosen entry, not as its index: 1, 1 and 2 here
    // become "16Mn", "1/240" and "2" in the third line.
    f.Combo1 = 1;
    f.Combo2 = 1;
    f.Combo3 = 2;
    f.code = DesignCode::gbj18;
    f.Check1 = true;
    fs::path p = dir / "codes.in";
    ASSERT_TRUE(writeDesignFile(p.string(), saved(f)).ok);
    EXPECT_NE(slurp(p).find(gbk("\"16Mn\",\"1/240\",\"2\",\"冷弯薄壁型钢结构技术规范GBJ18-87\",\"屋面板能阻止檩条的侧向失稳\"\r\n")),
              std::string::npos);
    ReadOutcome r = readDesignFile(p.string());
    ASSERT_TRUE(r.file.has_value()) << r.message;
    DesignRecord rec;
    FormInputs form;
    applyDesignFile(*r.file, rec, form);
    EXPECT_EQ(testing::textOf(form, "text1"), "****北京,某仓库 屋面檩条");
    EXPECT_EQ(testing::textOf(form, "text2"), " 2024,017 ");
    EXPECT_EQ(form.Combo1, 1);
    EXPECT_EQ(form.Combo2, 1);
    EXPECT_EQ(form.Combo3, 2);
    EXPECT_EQ(form.code, DesignCode::gbj18);
    EXPECT_TRUE(form.Check1);
}

// Seven digits near a power of ten are coarser than the 32-bit grid: "1E+28" would open as
// 9.999999E+27. The design-file fuzzer found it; the file keeps the digits that open as saved.
TEST_F(DesignFileTest, a_32_bit_number_opens_showing_what_was_saved) {
    DesignFile file = saved(defaultForm());
    const InputField& field = *findInputField("text9");
    // Near 1E+28 neighbouring 32-bit numbers lie about 1.2E+21 apart, while the seventh digit
    // steps by 1E+22. Several numbers thus show as "1E+28", and the text alone does not tell which
    // one was stored.
    field.store(file.values, 1.0000001803302931e+28);
    // The premise of the test: a value with another shown text would not reach the case where
    // seven digits are too few.
    ASSERT_EQ(field.shown(file.values), "1E+28");
    std::string bytes;
    ASSERT_TRUE(designFileBytes(file, bytes).ok);
    ReadOutcome again = parseDesignFile(bytes);
    ASSERT_TRUE(again.file.has_value()) << again.message;
    // Compares the shown texts, not the stored numbers, because what the user sees is what has to
    // survive. The other fields are checked too, so extra digits for one cannot disturb the rest.
    for (const InputField& f : kInputFields) EXPECT_EQ(f.shown(again.file->values), f.shown(file.values)) << f.control;
}

TEST_F(DesignFileTest, a_file_written_by_another_program) {
    fs::path p = fs::path(MORVANE_ENGINE_TEST_DATA) / "other_tool.in";
    ReadOutcome r = readDesignFile(p.string());
    ASSERT_TRUE(r.file.has_value()) << r.message;
    const DesignFile& d = *r.file;
    EXPECT_EQ(d.values.projectname, "北京,某仓库屋面檩条");
    EXPECT_EQ(d.values.projectcode, "2024-017");
    EXPECT_EQ(d.values.h, 200.0f);
    EXPECT_EQ(d.values.t, 2.2f);
    EXPECT_EQ(d.values.degree, 0.1f);        // ".1"
    EXPECT_EQ(d.values.kdeadload, 0.25);     // ".25"
    EXPECT_EQ(d.values.windhigh, 1.14f);
    EXPECT_EQ(d.values.windstyle, -1.3);
    EXPECT_EQ(d.values.Morvanebay, 1.2);

    DesignRecord rec;
    FormInputs form;
    form.Combo2 = 2;  // "1/200" is no code of the list: the choice stays
    applyDesignFile(d, rec, form);
    EXPECT_EQ(form.Combo1, 1);
    EXPECT_EQ(form.Combo2, 2);
    EXPECT_EQ(form.Combo3, 2);
    EXPECT_EQ(form.code, DesignCode::gbj18);
    EXPECT_TRUE(form.Check1);
    // The file has ".1" and ".25". The controls get the number formatted anew, with its leading
    // zero, not the characters of the file.
    EXPECT_EQ(testing::textOf(form, "text13"), "0.1");
    EXPECT_EQ(testing::textOf(form, "Text14"), "0.25");
}

TEST(DesignFileCodes, unknown_codes) {
    DesignFile d;
    // The order is that of the file's third line: steel, deflection limit, number of rods, design
    // code, restraint by the roof panel. Nothing is parsed here, so the texts reach
    // applyDesignFile as they stand.
    d.codes = {"", "1/999", "7", "某规范", "随便"};
    DesignRecord rec;
    FormInputs form;
    // Values that differ from a new form, so that "kept" can be told from "reset". Combo1 is left
    // without a choice, which shows that the 1 below was set by the call.
    form.Combo2 = 1;
    form.Combo3 = 1;
    form.code = DesignCode::gbj18;
    form.Check1 = true;
    applyDesignFile(d, rec, form);
    EXPECT_EQ(form.Combo1, 1);  // anything but "A3" is the second grade
    EXPECT_EQ(form.Combo2, 1);
    EXPECT_EQ(form.Combo3, 1);
    EXPECT_EQ(form.code, DesignCode::gbj18);
    // The check box does not keep its state as the limit, the rods and the code do: a text that is
    // not the known one clears it.
    EXPECT_FALSE(form.Check1);
}

TEST(DesignFileName, stars_are_dropped_only_in_front) {
    EXPECT_EQ(proposedFileName("****工程墙(屋)面檁条计算"), "工程墙(屋)面檁条计算");
    EXPECT_EQ(proposedFileName("某工程****"), "某工程****");
    // Three stars are not the prefix, which is exactly four. Of five, the first four go and one
    // stays, as the last case shows.
    EXPECT_EQ(proposedFileName("***x"), "***x");
    // A name of nothing but the prefix leaves an empty proposal, so a caller has to be ready for
    // one.
    EXPECT_EQ(proposedFileName("****"), "");
    EXPECT_EQ(proposedFileName("*****a"), "*a");
}

// The three numbers go into Combo1, Combo2 and Combo3, and -1 means that nothing is chosen. The
// message is compared whole.
struct ListCase {
    int steel, limit, rods;
    const char* message;
};
class SaveLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(SaveLists, first_missing_list_stops_the_save) {
    ListCase c = GetParam();
    FormInputs f = FormInputs::defaults("x");
    f.Combo1 = c.steel;
    f.Combo2 = c.limit;
    f.Combo3 = c.rods;
    DesignRecord rec;
    DesignFile out;
    // A marker: a refused save must not touch the caller's DesignFile, and an overwritten name
    // would show that it did.
    out.values.projectname = "untouched";
    EXPECT_EQ(prepareSave(rec, f, out), c.message);
    // The reason travels in the return value. The record's own error text stays empty.
    EXPECT_EQ(rec.errstr, "");
    EXPECT_EQ(out.values.projectname, "untouched");
    EXPECT_EQ(rec.h, 250.0f);  // the controls were copied all the same
}

// The lists are checked in the order steel, limit, rods. {0, -1, -1} passes the first and stops at
// the second although the third is missing too, and {-1, 0, 0} stops at once.
INSTANTIATE_TEST_SUITE_P(Lists, SaveLists,
                         ::testing::Values(ListCase{-1, -1, -1, "请输入钢材型号!"}, ListCase{0, -1, -1, "请输入挠度限值!"},
                                           ListCase{0, 0, -1, "请输入拉条数量!"}, ListCase{-1, 0, 0, "请输入钢材型号!"}));

// ---- mended failures ----

struct QuoteCase {
    // The control that gets the quote, and the name by which the message must call it.
    const char* field;
    const char* label;
};
// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one DesignFileTest already has.
class QuoteRefused : public DesignFileTest, public ::testing::WithParamInterface<QuoteCase> {};

// A text is saved between double quotes, so one inside it would look like its end: in "A "B" C"
// the item would seem to close before B. The save is refused rather than the text altered.
TEST_P(QuoteRefused, names_the_field_and_leaves_the_file_alone) {
    FormInputs f = defaultForm();
    testing::textOf(f, GetParam().field) = "A \"B\" C";
    fs::path p = dir / "old.in";
    spit(p, "old contents");
    FileOutcome w = writeDesignFile(p.string(), saved(f));
    EXPECT_FALSE(w.ok);
    // Position 0 means that the message begins with the field's name, which is stricter than
    // containing it.
    EXPECT_EQ(w.message.find(GetParam().label), 0u) << w.message;
    EXPECT_NE(w.message.find("双引号"), std::string::npos);
    EXPECT_EQ(slurp(p), "old contents");
    // The old file is the only entry, so the refusal left no temporary beside it.
    EXPECT_EQ(entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuoteRefused,
                         ::testing::Values(QuoteCase{"text1", "工程名称"}, QuoteCase{"text2", "工程编号"},
                                           QuoteCase{"text3", "设计时间"}));

TEST_F(DesignFileTest, a_character_gbk_cannot_hold_is_refused) {
    FormInputs f = defaultForm();
    testing::textOf(f, "text1") = "工程\xF0\x9F\x98\x80";  // an emoji
    FileOutcome w = writeDesignFile((dir / "x.in").string(), saved(f));
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message.find("工程名称"), 0u) << w.message;
    // Neither the target nor a temporary was created.
    EXPECT_TRUE(entries().empty());
}

TEST_F(DesignFileTest, a_save_that_cannot_be_written_says_so) {
    // A plain file used as a folder fails for every user, whereas a folder without write
    // permission would not stop a test run as root.
    spit(dir / "plainfile", "x");
    FileOutcome w = writeDesignFile((dir / "plainfile" / "design.in").string(), saved(defaultForm()));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.message.find("无法保存设计文件"), std::string::npos);
    // A folder already has the target's name. The save must fail and leave the folder standing.
    fs::create_directory(dir / "folder.in");
    w = writeDesignFile((dir / "folder.in").string(), saved(defaultForm()));
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(fs::is_directory(dir / "folder.in"));
}

TEST_F(DesignFileTest, replacing_a_file_keeps_its_permissions_and_leaves_no_temporary) {
    fs::path p = dir / "d.in";
    spit(p, "old contents that are longer than nothing");
    ::chmod(p.c_str(), 0640);
    ASSERT_TRUE(writeDesignFile(p.string(), saved(defaultForm())).ok);
    EXPECT_EQ(slurp(p), gbk(kDefaultFile));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    // st_mode also holds the file type, so it is masked down to the permission bits. 0640 differs
    // from the 0644 a new file usually gets, so a replacement that did not take over the old mode
    // would show.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries().size(), 1u);
}

// The window's save and --write-in both come here: a read-only file or a full disk changes
// nothing, and the message says which.
TEST_F(DesignFileTest, a_read_only_file_or_a_full_disk_keeps_the_old_file) {
    fs::path p = dir / "r.in";
    spit(p, "old contents");
    ::chmod(p.c_str(), 0444);
    // On POSIX, putting a new file in the place of an old one by rename needs rights on the folder
    // only. A read-only target does not stop that by itself, so the refusal has to be deliberate.
    FileOutcome w = writeDesignFile(p.string(), saved(defaultForm()));
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message, "无法保存设计文件" + p.string() + "：该文件是只读的，没有改写。");
    EXPECT_EQ(slurp(p), "old contents");

    testtools::SmallDisk disk(16);
    SUITE_REQUIRE_SMALL_DISK(disk);
    // The old file must be written before the disk is filled, as there would be no room for it
    // afterwards.
    spit(disk.file("d.in"), "old contents");
    ASSERT_TRUE(disk.fill("filler"));
    w = writeDesignFile(disk.file("d.in"), saved(defaultForm()));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.message.find("磁盘空间不足"), std::string::npos) << w.message;
    // A write that began by emptying the target would have lost these bytes before it found the
    // disk full.
    EXPECT_EQ(slurp(disk.file("d.in")), "old contents");
}

struct BadFile {
    // Also the last part of the gtest name, so it may hold only letters, digits and underscores.
    const char* name;
    // A std::string, not a char pointer, because one case begins with a NUL byte and would
    // otherwise be empty.
    std::string bytes;
    const char* mentions;
};
// gtest finds this through the namespace of its argument, so it has to stay beside BadFile.
// Without it a failure would print the raw bytes of the object.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class UnreadableFile : public DesignFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableFile, is_refused_whole_with_a_message) {
    fs::path p = dir / "bad.in";
    spit(p, GetParam().bytes);
    ReadOutcome r = readDesignFile(p.string());
    // No part of the file is handed over, even when the fault lies in the last item.
    EXPECT_FALSE(r.file.has_value());
    EXPECT_NE(r.message.find(GetParam().mentions), std::string::npos) << r.message;
}

// Good lines from which the bad files are built. Only this one needs gbk(), since the other two
// are plain ASCII and have the same bytes in both encodings.
const std::string kLine1 = gbk("\"****工程\",\"1\",\"t\",250,75,20,2.5,0.06\r\n");
const std::string kLine2 = "0.12,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n";
// "x" and "y" are no known codes, yet the reader takes them. Sorting out codes is left to
// applyDesignFile, so a case built on this line fails for its own fault only.
const std::string kLine3 = "\"A3\",\"1/150\",\"0\",\"x\",\"y\"\r\n";

// The counts are of whole items read: 8 after one line, 8 + 10 = 18 after two, and 20 with two
// items of the third. 1e39 is a valid 64-bit number but exceeds the 32-bit limit of about 3.4e38,
// so it is refused for the thickness; the dead load is 64 bits wide and needs 1e400 to overflow.
// The binary case gives its length, 4, because the text would otherwise end at its leading NUL.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableFile,
    ::testing::Values(BadFile{"empty", "", "只读到0项"},
                      BadFile{"one_line", kLine1, "只读到8项"},
                      BadFile{"two_lines", kLine1 + kLine2, "只读到18项"},
                      BadFile{"line3_short", kLine1 + kLine2 + "\"A3\",\"1/150\"\r\n", "只读到20项"},
                      BadFile{"letters_for_h", gbk("\"a\",\"b\",\"c\",abc,75,20,2.5,0.06\r\n") + kLine2 + kLine3,
                              "截面高h"},
                      BadFile{"trailing_letter", kLine1 + "0.12,0.3,0,0,1,0.75,1,-1.4,7.2m,1.5\r\n" + kLine3,
                              "檩条跨度"},
                      BadFile{"empty_number", kLine1 + "0.12,,0,0,1,0.75,1,-1.4,7.2,1.5\r\n" + kLine3, "屋面活载"},
                      // A blank inside a number: once read as 72, refused now as the Enter check refuses it.
                      BadFile{"inner_blank", kLine1 + "0.12,0.3,0,0,1,0.75,1,-1.4,7 2,1.5\r\n" + kLine3, "檩条跨度"},
                      BadFile{"quoted_number", kLine1 + "0.12,0.3,0,0,1,0.75,1,-1.4,\"7.2\",1.5\r\n" + kLine3,
                              "檩条跨度"},
                      // Two bad items: the message names the first in the file (the slope, item 8),
                      // not the first in the window's order (the wind pressure).
                      BadFile{"first_bad_in_file_order",
                              gbk("\"a\",\"b\",\"c\",250,75,20,2.5,x\r\n") + "0.12,0.3,0,0,1,y,1,-1.4,7.2,1.5\r\n" + kLine3,
                              "屋面坡度i"},
                      BadFile{"beyond_32_bits", gbk("\"a\",\"b\",\"c\",250,75,20,1e39,0.06\r\n") + kLine2 + kLine3,
                              "檩条板厚t"},
                      BadFile{"beyond_64_bits", kLine1 + "1e400,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n" + kLine3,
                              "屋面恒载"},
                      BadFile{"cut_inside_the_last_text", kLine1 + kLine2 + "\"A3\",\"1/150\",\"0\",\"x\",\"y", "第23项"},
                      BadFile{"cut_after_the_last_comma", kLine1 + kLine2 + "\"A3\",\"1/150\",\"0\",\"x\",", "第23项"},
                      BadFile{"cut_inside_the_first_text", gbk("\"****工"), "第1项"},
                      BadFile{"not_gbk", "\"\xFF\xFF\",\"1\"\r\n", "GBK"},
                      BadFile{"binary", std::string("\0\1\2\3", 4) + kLine1 + kLine2 + kLine3, "不是有效的设计文件"},
                      BadFile{"huge", std::string(100000, '1'), "不是有效的设计文件"}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

// The closing quote is what proves the last text complete. The same bytes without it are refused
// above as cut off in item 23.
TEST(DesignFileParse, only_the_last_line_end_may_be_missing) {
    ReadOutcome r = parseDesignFile(kLine1 + kLine2 + "\"A3\",\"1/150\",\"0\",\"x\",\"y\"");
    ASSERT_TRUE(r.file.has_value()) << r.message;
    EXPECT_EQ(r.file->codes[4], "y");
}

// The cause is named in the programs' words, never in the system's English.
TEST_F(DesignFileTest, a_missing_file_or_a_folder_is_refused_naming_why) {
    // Both pairs must deduce to one type for the braced list, which they do because the reasons
    // decay to char pointers despite their different lengths.
    for (const auto& [path, why] : {std::pair{dir / "nothing.in", "文件不存在"}, std::pair{dir, "该名称是一个文件夹"}}) {
        ReadOutcome r = readDesignFile(path.string());
        EXPECT_FALSE(r.file.has_value());
        // Compared whole, so system text added at the end would fail the test.
        EXPECT_EQ(r.message, "无法读取设计文件" + path.string() + "：" + why);
    }
}

TEST(DesignFileParse, basic_input_forms) {
    // LF line ends, blanks around unquoted fields, both forms of a number below one,
    // a blank line between the lines, no line end at the very end.
    std::string text = gbk("\"名,称\" , \"c\",\"t\" ,  250 ,75,20,2.5,.06\n\n"
                           " 0.12,.3,0,0,1,0.75,1,-1.4,7.2,1.5\n"
                           "A3,1/240,1,\"冷弯薄壁型钢结构技术规范GBJ18-87\",\"屋面板能阻止檩条的侧向失稳\"");
    ReadOutcome r = parseDesignFile(text);
    ASSERT_TRUE(r.file.has_value()) << r.message;
    // The comma between the quotes does not split the item. The blank after the closing quote is
    // dropped.
    EXPECT_EQ(r.file->values.projectname, "名,称");
    EXPECT_EQ(r.file->values.projecttime, "t");
    EXPECT_EQ(r.file->values.h, 250.0f);
    EXPECT_EQ(r.file->values.degree, 0.06f);
    EXPECT_EQ(r.file->values.kliveload, 0.3);
    // A text without quotes is read like a quoted one.
    EXPECT_EQ(r.file->codes[0], "A3");
    EXPECT_EQ(r.file->codes[1], "1/240");
    EXPECT_EQ(r.file->codes[2], "1");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(DesignFileExample, default_example_is_what_saving_the_default_window_writes) {
    fs::path p = fs::path(MORVANE_EXAMPLES_DIR) / "default.in";
    // Nothing is saved here. The writer is held to the same constant by the first test, which ties
    // the example to it. A missing example reads as empty and fails.
    EXPECT_EQ(slurp(p), gbk(kDefaultFile));
}

// Each code is saved as its text and opens as itself, whatever the window held before.
TEST_F(DesignFileTest, every_design_code_round_trips) {
    for (const DesignCodeRow& code : kDesignCodes) {
        FormInputs f = defaultForm();
        f.code = code.code;
        // The name is the same in each pass, so from the second on the save replaces the file of
        // the code before.
        const fs::path p = dir / "code.in";
        ASSERT_TRUE(writeDesignFile(p.string(), saved(f)).ok);
        // The quotes and commas on both sides make this match the whole item, not a code whose
        // text merely contains this one.
        EXPECT_NE(slurp(p).find(gbk(std::string(",\"") + code.fileText + "\",")), std::string::npos) << code.control;
        const ReadOutcome r = readDesignFile(p.string());
        ASSERT_TRUE(r.file.has_value()) << r.message;
        // Tries every pair of old and new code, so a code that opens correctly only over a certain
        // earlier choice is found.
        for (const DesignCodeRow& before : kDesignCodes) {
            DesignRecord rec;
            FormInputs form;
            form.code = before.code;
            applyDesignFile(*r.file, rec, form);
            EXPECT_EQ(form.code, code.code) << code.control << " over " << before.control;
        }
    }
}

// The GB/T 50018-2025 examples are the other examples saved again with the third code chosen, and
// every example opens with the code it names.
TEST(DesignFileExample, examples_open_with_their_codes) {
    struct Example {
        const char* file;
        DesignCode code;
        const char* sameDesignAs;  // the example it repeats under another code, if any
    };
    const Example examples[] = {{"default.in", DesignCode::cecs102, nullptr},
                                {"warehouse-cecs.in", DesignCode::cecs102, nullptr},
                                {"workshop-gbj.in", DesignCode::gbj18, nullptr},
                                {"default-gbt50018.in", DesignCode::gbt50018, "default.in"},
                                {"warehouse-gbt50018.in", DesignCode::gbt50018, "warehouse-cecs.in"},
                                {"workshop-gbt50018.in", DesignCode::gbt50018, "workshop-gbj.in"}};
    for (const Example& e : examples) {
        const ReadOutcome r = readDesignFile((fs::path(MORVANE_EXAMPLES_DIR) / e.file).string());
        ASSERT_TRUE(r.file.has_value()) << e.file << ": " << r.message;
        DesignRecord rec;
        FormInputs form = FormInputs::defaults("x");
        // Starts from a code other than the expected one, so a file whose code was not recognised
        // cannot pass by leaving the form as it was.
        form.code = e.code == DesignCode::cecs102 ? DesignCode::gbj18 : DesignCode::cecs102;
        applyDesignFile(*r.file, rec, form);
        EXPECT_EQ(form.code, e.code) << e.file;
        if (!e.sameDesignAs) continue;
        const ReadOutcome other = readDesignFile((fs::path(MORVANE_EXAMPLES_DIR) / e.sameDesignAs).string());
        ASSERT_TRUE(other.file.has_value());
        DesignRecord otherRec;
        FormInputs otherForm = FormInputs::defaults("x");
        applyDesignFile(*other.file, otherRec, otherForm);
        // Must follow applyDesignFile, which sets the code named in the older example and would
        // undo this choice.
        otherForm.code = DesignCode::gbt50018;
        DesignRecord saving;
        DesignFile resaved;
        // An empty answer also shows that opening filled the three lists, since prepareSave
        // refuses a form that lacks a choice in one.
        ASSERT_EQ(prepareSave(saving, otherForm, resaved), "");
        std::string bytes;
        ASSERT_TRUE(designFileBytes(resaved, bytes).ok);
        // Byte for byte, so the two examples may differ in the text of the code and in nothing
        // else, not even in how a number is written.
        EXPECT_EQ(slurp(fs::path(MORVANE_EXAMPLES_DIR) / e.file), bytes) << e.file;
    }
}

}  // namespace
}  // namespace morvane
