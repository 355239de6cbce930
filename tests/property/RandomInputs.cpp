#include "tests/property/RandomInputs.h"

#include <array>
#include <string>
#include <string_view>

#include "tests/property/PageInvariants.h"

namespace valedix::test {
namespace {

constexpr std::array<std::string_view, 12> kTroublePieces = {
    "\r\n", "\r", "\n", "\\", "\"", "'", "<", "</script>", "</SCRIPT >", "<!--", "-->", "$"};

// A character as UTF-8: mostly from the scripts sales pages are written in, now and then any
// one at all, the line and paragraph separators and the byte-order mark among them.
std::string RandomCharacter(std::mt19937_64& random) {
  constexpr char32_t kRanges[][2] = {{0x80, 0x7FF},    {0x400, 0x4FF},     {0x4E00, 0x9FFF},
                                     {0x2010, 0x2030}, {0x1F300, 0x1F6FF}, {0x80, 0x10FFFF}};
  char32_t c = 0;
  do {
    const auto& range = kRanges[random() % std::size(kRanges)];
    c = range[0] + char32_t(random() % (range[1] - range[0] + 1));
  } while (c >= 0xD800 && c <= 0xDFFF);
  if (random() % 16 == 0) c = std::array<char32_t, 3>{0x2028, 0x2029, 0xFEFF}[random() % 3];
  std::string bytes;
  if (c < 0x800) {
    bytes = {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    bytes = {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
  } else {
    bytes = {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
             char(0x80 | (c & 0x3F))};
  }
  return bytes;
}

// A text of any bytes for a Windows-1252 page, or of whole UTF-8 characters for a UTF-8 one.
std::string RandomText(std::mt19937_64& random, TTextEncoding encoding) {
  const size_t length = random() % 8 == 0 ? random() % 400 : random() % 40;
  std::string text;
  while (text.size() < length) {
    const auto pick = random() % 16;
    if (pick < 9) {
      const auto byte = static_cast<char>(random() % 256);
      if (encoding == TTextEncoding::Utf8 && static_cast<unsigned char>(byte) >= 0x80) {
        text += RandomCharacter(random);
      } else {
        text += byte;
      }
    } else if (pick < 12) {
      text += kTroublePieces[random() % kTroublePieces.size()];
    } else if (pick < 15) {
      text += kTemplateTokens[random() % kTemplateTokens.size()];
    } else {
      // A token cut short, which must stay plain text whatever follows it in the page.
      const std::string_view token = kTemplateTokens[random() % kTemplateTokens.size()];
      text += token.substr(0, 1 + random() % (token.size() - 1));
    }
  }
  return text;
}

}  // namespace

namespace {

// Any in-page box options: numbers far out of their limits too, any caption, and links that
// are web addresses or look like them, with the troubles of any text.
TInPageOptions RandomInPageOptions(std::mt19937_64& random, TTextEncoding encoding) {
  static constexpr std::array<const char*, 6> kLinks{"",
                                                     "https://example.com/offer?a=1&b=\"2\"",
                                                     "HTTP://example.com/</script>",
                                                     "javascript:alert(1)",
                                                     "https://",
                                                     "http://example.com/\\"};
  const auto number = [&random] {
    return static_cast<int>(random() % 3 == 0 ? random() : random() % 100000);
  };
  TInPageOptions options;
  options.Often = static_cast<TInPageOptions::TOften>(random() % 3);
  options.Days = number();
  options.EdgePx = number();
  options.GraceMs = number();
  options.DelayMs = number();
  options.Flick = random() % 2 == 0;
  options.BackButton = random() % 2 == 0;
  options.Events = random() % 2 == 0;
  options.Caption = random() % 4 == 0 ? "OK" : RandomText(random, encoding);
  options.Link = random() % 2 == 0 ? std::string(kLinks[random() % kLinks.size()])
                                   : kLinks[1] + RandomText(random, encoding);
  return options;
}

}  // namespace

TPageInputs RandomPageInputs(std::mt19937_64& random) {
  TPageInputs inputs;
  inputs.Encoding = random() % 2 == 0 ? TTextEncoding::Windows1252 : TTextEncoding::Utf8;
  inputs.DialogText = RandomText(random, inputs.Encoding);
  if (random() % 4 == 0) {
    // Now and then a dialog text that needs no escape, for which the page size is fixed.
    for (char& c : inputs.DialogText) {
      if (kDialogBytesToEscape.find(c) != std::string_view::npos) c = '.';
    }
  }
  inputs.SalesPageTitle = RandomText(random, inputs.Encoding);
  inputs.SalesPageMemo = RandomText(random, inputs.Encoding);
  inputs.NewHTML = random() % 2 == 0;
  inputs.NewHTMLTitle = RandomText(random, inputs.Encoding);
  inputs.NewHTMLBody = RandomText(random, inputs.Encoding);
  inputs.CopyOfStep2Html =
      random() % 2 == 0 ? BuildSamePagePreview(inputs) : RandomText(random, inputs.Encoding);
  inputs.InPageMessage = random() % 2 == 0;
  inputs.InPage = RandomInPageOptions(random, inputs.Encoding);
  return inputs;
}

}  // namespace valedix::test
