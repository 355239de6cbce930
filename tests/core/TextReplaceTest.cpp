/*
 * Runs ReplaceFirst and ReplaceAll over one table of texts, then over a string of all 256 byte
 * values. The table pins a scan from left to right that goes on behind the inserted value.
 */
#include <gtest/gtest.h>

#include "core/TextReplace.h"

namespace valedix {
namespace {

struct ReplaceCase {
  const char* text;
  const char* pattern;
  const char* value;
  const char* first;
  const char* all;
};

TEST(TextReplace, FirstAndAllByTable) {
  const ReplaceCase cases[] = {
      {"", "ab", "x", "", ""},
      {"none here", "ab", "x", "none here", "none here"},
      {"abab", "ab", "x", "xab", "xx"},
      {"aaaa", "aa", "a", "aaa", "aa"},                   // no overlap, value not searched
      {"ab", "ab", "abab", "abab", "abab"},               // value holding the pattern stays
      {"AB ab", "ab", "x", "AB x", "AB x"},               // case matters
      {"\r\r\n\n", "\r\n", "\\n", "\r\\n\n", "\r\\n\n"},  // CR CR LF LF gives CR, value, LF
      {"a\r\n\r\nb", "\r\n", "\\n", "a\\n\r\nb", "a\\n\\nb"},
  };
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(ReplaceFirst(c.text, c.pattern, c.value), c.first) << "text: " << c.text;
    EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.value), c.all) << "text: " << c.text;
  }
}

TEST(TextReplace, KeepsEveryByteValue) {
  std::string text;
  // Byte 0 comes first, so code that took the text for a C string would see it as empty. The
  // single '$' in it must not match the three-dollar pattern.
  for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  EXPECT_EQ(ReplaceAll(text, "$$$", "x"), text);
  EXPECT_EQ(ReplaceFirst(text + "ZZ", "ZZ", std::string(1, '\0')), text + '\0');
}

}  // namespace
}  // namespace valedix
