#include <gtest/gtest.h>

#include <string>

#include "core/TextEncoding.h"

namespace valedix {
namespace {

struct RelabelCase {
  std::string page;
  std::string relabelled;
};

// The label of the page's head says UTF-8; nothing else of the page changes.
TEST(TextEncoding, WithUtf8LabelByTable) {
  const std::string later(1100, ' ');
  const RelabelCase cases[] = {
      {"<meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\"><p>\xc3\xa9",
       "<meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\"><p>\xc3\xa9"},
      {"<head><META CHARSET='windows-1252'><title>charset=x</title>",
       "<head><META CHARSET='UTF-8'><title>charset=x</title>"},
      // Only the first label counts, as browsers read it; one in the body stays.
      {"<meta charset=latin1><body><meta charset=latin1>",
       "<meta charset=UTF-8><body><meta charset=latin1>"},
      {"<meta charset=shift_jis>", "<meta charset=UTF-8>"},
      {"<meta charset=\"utf-8\">", "<meta charset=\"utf-8\">"},
      {"<p>no label</p>", "<p>no label</p>"},
      {"<meta charset=\"&#108;atin1\">", "<meta charset=\"&#108;atin1\">"},
      {later + "<meta charset=latin1>", later + "<meta charset=latin1>"},
  };
  for (const RelabelCase& c : cases) {
    EXPECT_EQ(WithUtf8Label(c.page), c.relabelled) << "page: " << c.page;
    EXPECT_EQ(DeclaredCharset(WithUtf8Label(c.page)) == DeclaredCharset(c.page),
              c.page == c.relabelled);
  }
}

}  // namespace
}  // namespace valedix
