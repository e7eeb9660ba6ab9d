#include "morvane/documents/rtf.h"
#include "morvane/documents/textfile.h"

#include <gtest/gtest.h>

namespace morvane::documents {
namespace {

// A4 portrait with the print margins, 10.5 pt: the head of every document whose lines fit.
const std::string kHead =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset134 WenQuanYi Micro Hei Mono"
    "{\\*\\falt NSimSun};}}\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt850\\margb1134"
    "\\uc1\\pard\\aspalpha0\\aspnum0\\loch\\af0\\hich\\af0\\dbch\\af0\\f0\\fs21 ";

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

TEST(RtfPictureWriting, PrintResolutionPictureKeepsItsShownSize) {
    RtfWriter w;
    w.picture({std::string("\x89PNG", 4), 1324, 1440, 4965, 5400});
    EXPECT_NE(w.finish().find("\\picw1324\\pich1440\\picwgoal4965\\pichgoal5400\n"), std::string::npos);
}

// The font size follows the widest line (tenths of an em: 6 an ASCII character, 12 a blank,
// 10 another):
// 10.5 pt while it fits the 166 mm of text width, smaller down to 8 pt, then landscape.
TEST(RtfPageSetup, FontSizeAndOrientationFollowTheWidestLine) {
    struct Case {
        std::size_t width;
        bool landscape;
        int halfPoints;
    };
    for (const Case c : {Case{0, false, 21}, Case{449, false, 21}, Case{450, false, 20}, Case{590, false, 16},
                         Case{591, true, 21}, Case{780, true, 18}, Case{2000, true, 16}}) {
        const RtfPage page = rtfPageFor(c.width);
        EXPECT_EQ(page.landscape, c.landscape) << c.width;
        EXPECT_EQ(page.halfPoints, c.halfPoints) << c.width;
    }
    RtfWriter w;
    w.text("短\r\n" + std::string(80, '-') + "\r\n工" + std::string(40, 'x') + std::string(40, ' ') +
           "x\r\n");  // 10 + 40 * 6 + 40 * 12 + 6 = 736 tenths: landscape at 19 half-points
    const std::string doc = w.finish();
    EXPECT_NE(doc.find("\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt850\\margb1134\\landscape\\uc1\\pard"
                       "\\aspalpha0\\aspnum0\\loch\\af0\\hich\\af0\\dbch\\af0\\f0\\fs19 "),
              std::string::npos)
        << doc.substr(0, 300);
    RtfWriter wide;
    wide.text(std::string(130, '='));
    EXPECT_NE(wide.finish().find("\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt850\\margb1134\\landscape"
                                 "\\uc1\\pard\\aspalpha0\\aspnum0\\loch\\af0\\hich\\af0\\dbch\\af0\\f0\\fs18 "),
              std::string::npos);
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
