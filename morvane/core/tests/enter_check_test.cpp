#include "common/numtext.h"
#include "morvane/core/design_input.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/run_design.h"
#include "morvane/core/tests/test_forms.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

const char* const kH = "输入有误(非数字或者输入值>400或<＝120)，请核对后输入!";
const char* const kB = "输入有误(非数字或者输入值>150或者输入值<40)，请核对后输入!";
const char* const kA = "输入有误(非数字或者输入值>100或<=0)，请核对后输入!";
const char* const kPos = "输入有误(非数字输入或者输入值<=0)，请核对后输入!";
const char* const kNonNeg = "输入有误(非数字输入或者输入值<0)，请核对后输入!";
const char* const kNum = "输入有误(非数字输入)，请核对后输入!";

struct EnterCase {
    const char* field;
    const char* text;
    bool accepted;
    const char* message;  // the field's message (checked on rejection)
};

class EnterCheckTable : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterCheckTable, verdict_and_message) {
    EnterCase c = GetParam();
    const InputField* field = findInputField(c.field);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->numeric());
    EnterVerdict v = enterCheck(*field, c.text);
    EXPECT_EQ(v.accepted, c.accepted) << c.field << " \"" << c.text << "\"";
    EXPECT_EQ(v.message, c.accepted ? "" : c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnterCheckTable,
    ::testing::Values(
        // ranges and their boundaries
        EnterCase{"text4", "120", false, kH}, EnterCase{"text4", "120.01", true, kH},
        EnterCase{"text4", "400", true, kH}, EnterCase{"text4", "400.01", false, kH},
        EnterCase{"text5", "40", true, kB}, EnterCase{"text5", "150", true, kB},
        EnterCase{"text5", "39.9", false, kB}, EnterCase{"text5", "150.1", false, kB},
        EnterCase{"text6", "0", false, kA}, EnterCase{"text6", "100", true, kA},
        EnterCase{"text6", "100.5", false, kA}, EnterCase{"text7", "0", false, kPos},
        EnterCase{"text7", "2.5", true, kPos}, EnterCase{"text8", "0", true, kNonNeg},
        EnterCase{"text8", "-0.1", false, kNonNeg}, EnterCase{"text9", "0", false, kPos},
        EnterCase{"text10", "-1.4", true, kNum}, EnterCase{"text10", "abc", false, kNum},
        EnterCase{"text11", "7.2", true, kPos}, EnterCase{"text11", "-7.2", false, kPos},
        EnterCase{"text12", "0", false, kPos}, EnterCase{"text13", "0.06", true, kPos},
        EnterCase{"Text14", "0", false, kPos}, EnterCase{"Text15", "0.3", true, kPos},
        EnterCase{"Text16", "0", true, kNonNeg}, EnterCase{"Text17", "-1", false, kNonNeg},
        EnterCase{"Text18", "0", false, kPos}, EnterCase{"Text18", "1.0", true, kPos},
        // what counts as a number as a whole
        EnterCase{"text11", "7.2m", false, kPos},       // trailing letter
        EnterCase{"text11", " 7.2\t", true, kPos},      // blanks around it
        EnterCase{"text11", "", false, kPos},           // empty
        EnterCase{"text11", "   ", false, kPos},        // blanks only
        EnterCase{"text11", "1,500", false, kPos},      // a number, but the run would read its leading 1
        EnterCase{"text11", "12,345.5", false, kPos},   // the same with a fraction: the run would read 12
        EnterCase{"text11", "7,2", false, kPos},        // no decimal comma
        // A blank inside makes no number: "7 2" was once accepted as 72 (the run skips inner
        // blanks) and is refused now, as every window of the suite refuses it.
        EnterCase{"text11", "7 2", false, kPos},
        EnterCase{"text11", "7\t2", false, kPos},
        EnterCase{"text13", ".06", true, kPos},         // no zero before the point
        EnterCase{"text13", "+0.06", true, kPos},       // sign
        EnterCase{"text13", "6E-2", true, kPos},        // exponent
        EnterCase{"text13", "6e", false, kPos},         // exponent without digits
        EnterCase{"text13", ".", false, kPos},          // a point alone
        EnterCase{"text13", "-", false, kPos},          // a sign alone
        EnterCase{"text12", "&H10", true, kPos},        // hexadecimal 16
        EnterCase{"text12", "&O7", true, kPos},         // octal 7
        EnterCase{"text12", "&HFFFF", false, kPos},     // 16-bit literal: -1
        EnterCase{"text12", "&H", false, kPos},         // literal without digits
        // numbers that do not fit
        EnterCase{"text10", "1e400", false, kNum},      // beyond 64 bits
        EnterCase{"text10", "&H1FFFFFFFF", false, kNum},  // literal beyond 32 bits
        EnterCase{"text7", "1e39", false, kPos},        // beyond the 32-bit field
        EnterCase{"text7", "1e-50", false, kPos},       // its 32-bit form is 0
        EnterCase{"text8", "1e39", true, kNonNeg}));    // a 64-bit field holds it

TEST(EnterCheckNames, the_window_finds_each_field_by_its_control_name) {
    for (const char* name : {"text4", "text5", "text6", "text7", "text8", "text9", "text10", "text11", "text12",
                             "text13", "Text14", "Text15", "Text16", "Text17", "Text18"}) {
        const InputField* f = findInputField(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_STREQ(f->control, name);
        EXPECT_TRUE(f->numeric()) << name;
    }
    for (const char* name : {"text1", "text2", "text3"}) {
        const InputField* f = findInputField(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(f->numeric()) << name << " has no Enter check";
    }
    EXPECT_EQ(findInputField("text14"), nullptr);  // the load fields are spelt Text14...
    EXPECT_EQ(findInputField("Combo1"), nullptr);
}

// ---- reading the inputs ----

class DigitalInput : public ::testing::Test {
protected:
    DesignRecord rec;
    FormInputs form = testing::defaultForm();
    // The inputs read as a run reads them from the window as `form` holds it now.
    void digitalinput() { readInputs(rec, form); }
};

TEST_F(DigitalInput, defaults_with_no_list_choice_store_every_number_and_name_the_last_list) {
    rec.steelfy = 7;
    rec.latiaonum = 2;
    digitalinput();
    EXPECT_EQ(rec.errstr, "请输入拉条数量!");
    EXPECT_EQ(rec.projectname, "****工程墙(屋)面檁条计算");
    EXPECT_EQ(rec.projectcode, "20022308");
    EXPECT_EQ(rec.projecttime, "02-07-30 20:08:07");
    EXPECT_EQ(rec.h, 250.0f);
    EXPECT_EQ(rec.b, 75.0f);
    EXPECT_EQ(rec.a, 20.0f);
    EXPECT_EQ(rec.t, 2.5f);
    EXPECT_EQ(rec.kwindload, 0.75);
    EXPECT_EQ(rec.windhigh, 1.0f);
    EXPECT_EQ(rec.windstyle, -1.4);
    EXPECT_EQ(rec.Morvanelength, 7.2f);
    EXPECT_EQ(rec.Morvanebay, 1.5);
    EXPECT_EQ(rec.degree, 0.06f);
    EXPECT_EQ(rec.kdeadload, 0.12);
    EXPECT_EQ(rec.kliveload, 0.3);
    EXPECT_EQ(rec.ksnowload, 0.0);
    EXPECT_EQ(rec.kdurtload, 0.0);
    EXPECT_EQ(rec.kshigongload, 1.0);
    // lists without a choice leave their fields alone
    EXPECT_EQ(rec.steelfy, 7);
    EXPECT_EQ(rec.latiaonum, 2);
    // the 32-bit span prints as typed, its 64-bit widening does not
    EXPECT_EQ(common::toText(rec.Morvanelength), "7.2");
    EXPECT_EQ(common::toText(static_cast<double>(rec.Morvanelength)), "7.19999980926514");
}

TEST_F(DigitalInput, only_the_deflection_list_empty) {
    form.Combo1 = 1;
    form.Combo3 = 2;
    digitalinput();
    EXPECT_EQ(rec.errstr, "请输入挠度限值!");
    EXPECT_EQ(rec.steelfy, 315);
    EXPECT_EQ(rec.steelfv, 185.0f);
    EXPECT_EQ(rec.latiaonum, 2);
}

TEST_F(DigitalInput, complete_lists_leave_errstr_as_it_was) {
    form = testing::formWithChoices(0, 1, 1);
    rec.errstr = "earlier";
    digitalinput();
    EXPECT_EQ(rec.errstr, "earlier");
    EXPECT_EQ(rec.steelfy, 215);
    EXPECT_EQ(rec.steelfv, 125.0f);
    EXPECT_EQ(rec.latiaonum, 1);
}

TEST_F(DigitalInput, numbers_are_read_by_their_leading_number_without_range_check) {
    testing::textOf(form, "text11") = "7.2m";
    testing::textOf(form, "Text18") = "0";
    testing::textOf(form, "text4") = "abc";
    testing::textOf(form, "text12") = "&H10";
    testing::textOf(form, "text13") = " .06";
    digitalinput();
    EXPECT_EQ(rec.Morvanelength, 7.2f);
    EXPECT_EQ(rec.kshigongload, 0.0);
    EXPECT_EQ(rec.h, 0.0f);
    EXPECT_EQ(rec.Morvanebay, 16.0);
    EXPECT_EQ(rec.degree, 0.06f);
}

}  // namespace
}  // namespace morvane
