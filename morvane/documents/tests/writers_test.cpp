#include "morvane/documents/rtf.h"
#include "morvane/documents/textfile.h"

#include <gtest/gtest.h>

namespace morvane::documents {
namespace {

const std::string kHead =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052{\\fonttbl{\\f0\\fmodern\\fcharset134 WenQuanYi Micro Hei "
    "Mono;}}\\uc1\\pard\\f0\\fs21 ";

struct RtfCase {
    const char* name;
    std::string text;
    std::string body;
};

class RtfText : public ::testing::TestWithParam<RtfCase> {};

std::string rtfOf(std::initializer_list<std::string_view> pieces) {
    RtfWriter w;
    for (std::string_view piece : pieces) w.text(piece);
    return w.finish();
}

TEST_P(RtfText, Body) { EXPECT_EQ(rtfOf({GetParam().text}), kHead + GetParam().body + "}"); }

// A saved document reaches the writer a piece at a time (each run of text, and the line end
// between paragraphs), so a cut between two characters, CR LF included, changes nothing.
TEST_P(RtfText, SameBodyWhenCutIntoTwoPieces) {
    const std::string& text = GetParam().text;
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) continue;  // inside a character
        const std::string_view whole(text);
        EXPECT_EQ(rtfOf({whole.substr(0, cut), whole.substr(cut)}), kHead + GetParam().body + "}") << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    ::testing::Values(
        RtfCase{"Empty", "", ""},
        RtfCase{"CrLfLines", "ab\r\ncd\r\n", "ab\\par\ncd\\par\n"},
        RtfCase{"LfAndLoneCr", "a\nb\rc\r\r\nd", "a\\par\nb\\par\nc\\par\n\\par\nd"},
        RtfCase{"BlankLine", "x\r\n\r\ny", "x\\par\n\\par\ny"},
        RtfCase{"Escapes", "a\\b{c}", "a\\\\b\\{c\\}"},
        // 工 U+5DE5 = 24037; 〖 U+3016 = 12310; （ U+FF08 = 65288 - 65536 = -248; ＝ U+FF1D = 65309 - 65536 = -227
        RtfCase{"Chinese", "工（＝〖1", "\\u24037?\\u-248?\\u-227?\\u12310?1"},
        RtfCase{"KeepsSpacesForColumns", "   σ=1", "   \\u963?=1"},
        // U+1D70E as the pair D835 DF0E: 55349 - 65536 = -10187, 57102 - 65536 = -8434
        RtfCase{"OutsideBmp", "\xF0\x9D\x9C\x8E", "\\u-10187?\\u-8434?"},
        // a stray continuation byte and a cut-off sequence each stand as U+FFFD (65533 - 65536 = -3)
        RtfCase{"InvalidUtf8", "a\x80" "b\xE5\xB7", "a\\u-3?b\\u-3?"},
        RtfCase{"TabAndControls", "a\tb\x01" "c", "a\\tab bc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfPictureWriting, StandsWhereItIsPutInHexWithPixelAndTwipSizes) {
    RtfWriter w;
    w.text("x\r\n");
    w.picture({std::string("\x89PNG\r\n", 6), 2, 3});
    w.text("y");
    EXPECT_EQ(w.finish(), kHead + "x\\par\n{\\pict\\pngblip\\picw2\\pich3\\picwgoal30\\pichgoal45\n89504e470d0a}y}");
}

TEST(RtfPictureWriting, LongPictureDataIsBrokenIntoLines) {
    RtfWriter w;
    w.picture({std::string(40, '\xff'), 1, 1});
    const std::string out = w.finish();
    const std::string hex = out.substr(out.find("\\pichgoal15\n") + 12);
    EXPECT_EQ(hex, std::string(64, 'f') + "\n" + std::string(16, 'f') + "}}");
}

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

class PlainText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PlainText, LineEnds) { EXPECT_EQ(plainTextFile(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainText,
    ::testing::Values(TextCase{"LfBecomesCrLf", "a\nb\n", "a\r\nb\r\n"},
                      TextCase{"CrLfKept", "a\r\nb\r\n", "a\r\nb\r\n"},
                      TextCase{"LoneCr", "a\rb", "a\r\nb"},
                      TextCase{"ChineseUnchanged", "工程编号:20022308\n", "工程编号:20022308\r\n"},
                      TextCase{"PicturePlaceholderLeftOut", "\xEF\xBF\xBC" "a\n", "a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::documents
