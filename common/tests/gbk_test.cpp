#include "common/gbk.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Gbk, RoundTripsChineseText) {
    const std::string text = "檩条设计 C250×70×20×2，Q235";
    auto gbk = utf8ToGbk(text);
    ASSERT_TRUE(gbk.has_value());
    EXPECT_EQ(gbk->substr(0, 2), "\xE9\xDD");  // 檩 in GBK
    auto back = gbkToUtf8(*gbk);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, text);
}

TEST(Gbk, AsciiIsUnchanged) {
    EXPECT_EQ(utf8ToGbk("250,70,\"x\"\r\n").value(), "250,70,\"x\"\r\n");
}

TEST(Gbk, RefusesWhatHasNoCounterpart) {
    EXPECT_FALSE(utf8ToGbk("\xF0\x9F\x98\x80").has_value());  // an emoji has no GBK form
    EXPECT_FALSE(utf8ToGbk("\xFF").has_value());              // not UTF-8
    EXPECT_FALSE(gbkToUtf8("\x81").has_value());              // a lone lead byte
}

TEST(Gbk, DecoderKeptOpenReadsTextAfterTextAndRecoversFromABadOne) {
    GbkDecoder decode;
    EXPECT_EQ(decode("\xC3\xFB\xB3\xC6"), std::optional<std::string>("名称"));
    EXPECT_EQ(decode("\xC3"), std::nullopt);  // cut short
    EXPECT_EQ(decode("\xFF\xFF"), std::nullopt);
    EXPECT_EQ(decode("1,\xB3\xC6"), std::optional<std::string>("1,称"));
}

TEST(Utf8, Validity) {
    EXPECT_TRUE(isValidUtf8("a名\xF0\x9F\x98\x80"));
    for (const char* bad : {"\xC3", "\xE5\x90", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE5\x41\x41"})
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
}

TEST(Utf8, CheckInPiecesAgreesWhereverTheTextIsCut) {
    const std::string texts[] = {"a名\xF0\x9F\x98\x80z", "名\xE5\x41", "x\xE5\x90"};
    for (const std::string& text : texts) {
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            Utf8Check check;
            check.add(text.substr(0, cut));
            check.add(text.substr(cut));
            EXPECT_EQ(check.complete(), isValidUtf8(text)) << text << " cut at " << cut;
        }
    }
}
