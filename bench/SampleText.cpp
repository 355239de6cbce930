/*
 * Builds repeatable text of an exact byte count by cycling through a fixed table of HTML lines and
 * cutting off the surplus.
 */
#include "bench/SampleText.h"

#include <array>
#include <string_view>

namespace valedix::bench {
namespace {

// The euro literals break off after \x80 because a hex escape swallows every hex digit that
// follows, here 49 and 97.
constexpr std::array<std::string_view, 13> kLines = {
    "<h1>Finally: the \x93one-page\x94 plan that turns visitors into buyers</h1>",
    "<p>Dear friend,</p>",
    "<p>If you have ever sold anything online, you know the feeling \x97 they read, they scroll, "
    "and then they leave.</p>",
    "<p>Today only: <b>save 50%</b> on the complete course, just \x80"
    "49 instead of \x80"
    "97.</p>",
    "<ul>",
    "  <li>Step-by-step videos you can watch in one afternoon</li>",
    "  <li>Templates for your caf\xe9, your shop or your consulting business</li>",
    "  <li>Lifetime updates and no monthly fees</li>",
    "</ul>",
    "<p><a href=\"https://www.example.com/order?ref=exit&amp;plan=full\">Yes, I want it now "
    "&raquo;</a></p>",
    "<p style=\"font-size: small; color: #666\">Don\x92t wait: the price goes up at midnight.</p>",
    "",
    "<img src=\"https://www.example.com/images/guarantee-seal.png\" width=\"120\" height=\"120\" "
    "alt=\"60-day guarantee\">",
};

}  // namespace

std::string SalesPageBody(size_t size, int variant) {
  std::string text;
  // The last line may overshoot size; the spare 256 bytes hold it without a reallocation.
  text.reserve(size + 256);
  for (size_t n = 0; text.size() < size; ++n) {
    if (n > 0) text += "\r\n";
    text += kLines[(n * (2 * variant + 1) + variant) % kLines.size()];
  }
  text.resize(size);
  // A cut between CR and LF would leave a lone CR, which no box gives back.
  if (!text.empty() && text.back() == '\r') text.back() = ' ';
  return text;
}

}  // namespace valedix::bench
