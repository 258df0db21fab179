// The text backend's character helpers: UTF-8 both ways and the script of a character.

#include <gtest/gtest.h>

#include "platform/sdl/BidiRuns.h"

using namespace engine::sdl;

TEST(BidiText, Utf8RoundTripsAndBadBytesShowAReplacementMark) {
  for (const std::string s :
       {"", "Dominoes", "\u062f\u0648\u0645\u064a\u0646\u0648", "\u0641\u0632\u062a 7 Ahmed", "\U0001F600 ok"})
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(s)), s);
  EXPECT_EQ(DecodeUtf8("\u0641\u0632"), U"\u0641\u0632");
  EXPECT_EQ(DecodeUtf8("\xff\xfe"), U"\uFFFD");
  // A sequence cut off at the end decodes without reading past it.
  for (const std::string s : {"ab\xd9", "\xe2\x82", "\xf0"}) EXPECT_FALSE(DecodeUtf8(s).empty()) << s;
  EXPECT_EQ(DecodeUtf8("ab\xd9").substr(0, 2), U"ab");
}

TEST(BidiText, ArabicLettersAndDigitsAreArabicLatinAndPunctuationAreNot) {
  for (char32_t c : {U'\u0641', U'\u0663', U'\uFEFB', U'\u08A0'})
    EXPECT_TRUE(IsArabic(c)) << std::hex << static_cast<std::uint32_t>(c);
  for (char32_t c : {U'A', U'7', U' ', U'\u00E9'})
    EXPECT_FALSE(IsArabic(c)) << std::hex << static_cast<std::uint32_t>(c);
}
