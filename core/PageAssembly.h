#pragma once

#include <string>
#include <string_view>

#include "core/Templates.h"

namespace valedix {

// The wizard's inputs, each named after the box that holds it. Texts are single-byte text with
// CR LF between lines, exactly as the boxes hold them.
struct TPageInputs {
  std::string DialogText;
  std::string SalesPageTitle;
  std::string SalesPageMemo;
  bool NewHTML = false;  // a new page goes behind the pop-up; otherwise the preview does
  std::string NewHTMLTitle;
  std::string NewHTMLBody;
  std::string CopyOfStep2Html;  // the same-page preview as its box holds it
};

// The step-4 preview: the sales page as a document of its own.
std::string BuildSamePagePreview(const TPageInputs& inputs);
std::string BuildSamePagePreview(const TPageInputs& inputs, const TemplateSource& templates);

// The finished exit pop-up page.
std::string BuildPage(const TPageInputs& inputs);
std::string BuildPage(const TPageInputs& inputs, const TemplateSource& templates);

// The dialog text as the body of a double-quoted script string that shows exactly what was
// typed: CR LF and lone LF as \n, lone CR as \r, \ and " escaped, < as \x3C so that nothing
// typed can close the script element, and NUL as \x00, which the HTML parser would not pass on.
std::string EscapeDialogText(std::string_view text);

}  // namespace valedix
