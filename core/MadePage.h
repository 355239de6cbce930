#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"

namespace valedix {

// The parts of a page that may be past reading back, once changed by hand.
enum class TMadePart { DialogText, InPageOptions, SalesPageMemo, PageBehind };

// A page that Valedix made, read back into the inputs it was made from.
struct TMadePage {
  // Every box's text, in UTF-8 with CR LF between lines, as the boxes held it; CopyOfStep2Html is
  // left empty, since the page does not hold it.
  TPageInputs inputs;
  // What of the page could not be read back, where it was changed by hand past recognising, in
  // the page's order; empty when all of it was.
  std::vector<TMadePart> unread;
};

// Recognises a page that this program made, by its structure (the leave script with
// PreventExitPop and ExitPop, MainBody and ExitDive), whether in this version's form or in the
// earlier one, in which ExitDive held a whole copy of the page behind, and with this version's
// in-page box or an earlier one's (whose OK, its caption for none, comes back as none). A page
// with text changed by hand inside the parts the boxes filled comes back with the change; one
// whose structure was changed comes back as far as the page's tree still shows each part.
// Nothing for any other page. The page is given in UTF-8, decoded as a browser decodes it.
// A page too complex to read within `limits` is taken as not the program's.
std::optional<TMadePage> ReadMadePage(std::string_view utf8Page,
                                      const TParseLimits& limits = TParseLimits::None());

// The message as it was typed, from the script string that EscapeDialogText made of it.
std::string UnescapeDialogText(std::string_view escaped);

}  // namespace valedix
