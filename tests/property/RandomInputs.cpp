#include "RandomInputs.h"

#include <array>
#include <string>
#include <string_view>

#include "PageInvariants.h"

namespace valedix::test {
namespace {

constexpr std::array<std::string_view, 12> kTroublePieces = {
    "\r\n", "\r", "\n", "\\", "\"", "'", "<", "</script>", "</SCRIPT >", "<!--", "-->", "$"};

// The HTML parser turns a NUL byte in a script into U+FFFD, and the dialog escape leaves NUL as
// it is, so a typed NUL does not come out as typed; the browser tests record that case.
constexpr bool kNulInDialogText = false;

std::string RandomText(std::mt19937_64& random, bool allowNul) {
  const size_t length = random() % 8 == 0 ? random() % 400 : random() % 40;
  std::string text;
  while (text.size() < length) {
    const auto pick = random() % 16;
    if (pick < 9) {
      char c = static_cast<char>(random() % 256);
      if (c == '\0' && !allowNul) c = '\x01';
      text += c;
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

TPageInputs RandomPageInputs(std::mt19937_64& random) {
  TPageInputs inputs;
  inputs.DialogText = RandomText(random, kNulInDialogText);
  if (random() % 4 == 0) {
    // Now and then a dialog text that needs no escape, for which the page size is fixed.
    for (char& c : inputs.DialogText) {
      if (std::string_view("\r\n\\\"<").find(c) != std::string_view::npos) c = '.';
    }
  }
  inputs.SalesPageTitle = RandomText(random, true);
  inputs.SalesPageMemo = RandomText(random, true);
  inputs.NewHTML = random() % 2 == 0;
  inputs.NewHTMLTitle = RandomText(random, true);
  inputs.NewHTMLBody = RandomText(random, true);
  inputs.CopyOfStep2Html =
      random() % 2 == 0 ? BuildSamePagePreview(inputs) : RandomText(random, true);
  return inputs;
}

}  // namespace valedix::test
