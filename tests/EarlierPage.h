#pragma once

#include <string>

#include "core/PageAssembly.h"
#include "core/TextReplace.h"

namespace valedix::test {

// A page as the earlier form of the templates made it: ExitDive held the page behind whole, the
// step-4 preview of the sales page when the same page stayed behind.
inline std::string EarlierPage(const TPageInputs& inputs) {
  const std::string behind =
      inputs.NewHTML ? ReplaceFirst(ReplaceFirst(LoadTemplate("STEP4_GEN_RADIOLOW_EARLIER"),
                                                 "$$$TITLE$$$", inputs.NewHTMLTitle),
                                    "$$$BODY$$$", inputs.NewHTMLBody)
                     : BuildSamePagePreview(inputs);
  std::string divisions =
      ReplaceFirst(ReplaceFirst(LoadTemplate("SECONDARY_HTML_EARLIER"),
                                "$$$Step_2_SALES_PAGE_CODE$$$", inputs.SalesPageMemo),
                   "$$$SECONDARY_PAGE$$$", behind);
  if (inputs.InPageMessage) {
    divisions += ReplaceFirst(LoadTemplate("INPAGE_MESSAGE_EARLIER"), "$$$DIALOG_TEXT$$$",
                              EscapeDialogText(inputs.DialogText));
  }
  std::string page = LoadTemplate("RESULT_TEMPLATE");
  page = ReplaceFirst(page, "$$$TITLE$$$", inputs.SalesPageTitle);
  page = ReplaceFirst(page, "$$$TOP_JS_PART$$$",
                      ReplaceFirst(LoadTemplate("JSCODE_EARLIER"), "$$$DIALOG_TEXT$$$",
                                   EscapeDialogText(inputs.DialogText)));
  return ReplaceFirst(page, "$$$BOTTOM_DIVS_PART$$$", divisions);
}

}  // namespace valedix::test
