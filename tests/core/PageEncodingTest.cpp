#include <gtest/gtest.h>

#include <string>

#include "core/PageEncoding.h"

namespace valedix {
namespace {

// The encoding a browser opens a page file in, and the byte-order mark it skips.
TEST(PageEncoding, PageFilesByTable) {
  const std::string late(1020, ' ');
  const struct {
    std::string bytes;
    std::string_view encoding;
    size_t byteOrderMark;
  } cases[] = {
      {"\xEF\xBB\xBF<meta charset=latin1>", "UTF-8", 3},
      {"\xFF\xFE<\0p\0", "UTF-16LE", 2},
      {"\xFE\xFF\0<\0p", "UTF-16BE", 2},
      {"<meta charset=\"ISO-8859-1\">\xE9", "windows-1252", 0},
      {"<META CHARSET = ' Shift_JIS '>", "Shift_JIS", 0},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">", "KOI8-R", 0},
      // A content label counts only with its http-equiv; a charset attribute on its own.
      {"<meta content=\"text/html; charset=koi8-r\"><meta charset=gbk>", "GBK", 0},
      {"<!-- <meta charset=gbk> --><meta charset=euc-kr>", "EUC-KR", 0},
      {"<meta charset=no-such-thing><meta charset=big5>", "Big5", 0},
      {"<p title='<meta charset=gbk>'>\xC3\xA9", "UTF-8", 0},
      // Read as ASCII, a page cannot be UTF-16, and x-user-defined is read as windows-1252.
      {"<meta charset=utf-16>", "UTF-8", 0},
      {"<meta charset=x-user-defined>", "windows-1252", 0},
      {"<meta charset=iso-2022-kr>", "replacement", 0},
      // Past the first 1024 bytes Chromium still takes a label while the page is in its head
      // (text does not end it), and none after a tag that a head cannot hold.
      {late + "<meta charset=gbk>\xC3\xA9", "GBK", 0},
      {"<head><script>" + late + "</script><meta charset=gbk>\xC3\xA9", "GBK", 0},
      {"<body><p>" + late + "<meta charset=gbk>\xC3\xA9", "UTF-8", 0},
      {"<p>caf\xC3\xA9 \xF0\x9F\x94\xA5</p>", "UTF-8", 0},
      {"<p>caf\xE9</p>", "windows-1252", 0},
  };
  for (const auto& c : cases) {
    const TPageEncoding sniffed = SniffPageEncoding(c.bytes);
    EXPECT_EQ(sniffed.encoding, c.encoding) << c.bytes;
    EXPECT_EQ(sniffed.byteOrderMark, c.byteOrderMark) << c.bytes;
  }
}

TEST(PageEncoding, LabelsAndWellFormedUtf8) {
  EXPECT_EQ(EncodingNamed(" LATIN1\t"), "windows-1252");
  EXPECT_EQ(EncodingNamed("unicode11utf8"), "UTF-8");
  EXPECT_EQ(EncodingNamed("x-x-big5"), "Big5");
  EXPECT_EQ(EncodingNamed("866"), "IBM866");
  EXPECT_FALSE(EncodingNamed("utf-7"));
  EXPECT_FALSE(EncodingNamed(""));

  const std::string kept = "<meta charset=\"  iso-8859-1 \">";
  const std::optional<TCharsetLabel> label = PrescanCharset(kept);
  ASSERT_TRUE(label);
  EXPECT_EQ(kept.substr(label->at, label->size), "iso-8859-1");

  for (const std::string bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                "abcdefgh\xC3", "\x80", "\xF8\x88\x80\x80\x80"}) {
    EXPECT_FALSE(IsUtf8(bad)) << bad;
  }
  for (const std::string good : {"", "plain ASCII, more than eight bytes", "\xC3\xA9",
                                 "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF", "\xE2\x82\xAC and on"}) {
    EXPECT_TRUE(IsUtf8(good)) << good;
  }
}

}  // namespace
}  // namespace valedix
