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
