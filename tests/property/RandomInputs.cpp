#include "tests/property/RandomInputs.h"

#include <array>
#include <string>
#include <string_view>

#include "tests/property/PageInvariants.h"

namespace valedix::test {
namespace {

constexpr std::array<std::string_view, 12> kTroublePieces = {
    "\r\n", "\r", "\n", "\\", "\"", "'", "<", "</script>", "</SCRIPT >", "<!--", "-->", "$"};

std::string RandomText(std::mt19937_64& random) {
  const size_t length = random() % 8 == 0 ? random() % 400 : random() % 40;
  std::string text;
  while (text.size() < length) {
    const auto pick = random() % 16;
    if (pick < 9) {
      text += static_cast<char>(random() % 256);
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
  inputs.DialogText = RandomText(random);
  if (random() % 4 == 0) {
    // Now and then a dialog text that needs no escape, for which the page size is fixed.
    for (char& c : inputs.DialogText) {
      if (kDialogBytesToEscape.find(c) != std::string_view::npos) c = '.';
    }
  }
  inputs.SalesPageTitle = RandomText(random);
  inputs.SalesPageMemo = RandomText(random);
  inputs.NewHTML = random() % 2 == 0;
  inputs.NewHTMLTitle = RandomText(random);
  inputs.NewHTMLBody = RandomText(random);
  inputs.CopyOfStep2Html = random() % 2 == 0 ? BuildSamePagePreview(inputs) : RandomText(random);
  return inputs;
}

}  // namespace valedix::test
