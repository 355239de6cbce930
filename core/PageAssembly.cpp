#include "core/PageAssembly.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace valedix {
namespace {

// A page is put together as a list of views into the templates and the inputs, and joined once
// at the end: one allocation of the final size, every byte copied once.
using Pieces = std::vector<std::string_view>;

struct Fill {
  std::string_view token;
  const Pieces& value;
};

// Appends the template to `out` with the first occurrence of each token replaced by its value.
// Tokens are looked for in the template alone, so nothing the user typed is ever taken for one.
void AppendFilled(std::string_view tmpl, std::initializer_list<Fill> fills, Pieces& out) {
  struct Hit {
    size_t at;
    const Fill* fill;
  };
  std::vector<Hit> hits;
  for (const Fill& fill : fills) {
    const size_t at = tmpl.find(fill.token);
    if (at != std::string_view::npos) hits.push_back({at, &fill});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });

  size_t from = 0;
  for (const Hit& hit : hits) {
    out.push_back(tmpl.substr(from, hit.at - from));
    out.insert(out.end(), hit.fill->value.begin(), hit.fill->value.end());
    from = hit.at + hit.fill->token.size();
  }
  out.push_back(tmpl.substr(from));
}

std::string Join(const Pieces& pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string result;
  // Appending into the reserved room, not resize and copy: resize would first zero the whole
  // page, which for a page of megabytes costs about as much again as copying it.
  result.reserve(size);
  for (std::string_view piece : pieces) result.append(piece);
  return result;
}

}  // namespace

std::string EscapeDialogText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') {
          ++i;
          result += "\\n";
        } else {
          result += "\\r";
        }
        break;
      case '\n': result += "\\n"; break;
      case '\\': result += "\\\\"; break;
      case '"': result += "\\\""; break;
      case '<': result += "\\x3C"; break;
      case '\0':  // the HTML parser would turn a raw NUL into U+FFFD
        result += "\\x00";
        break;
      default: result += c;
    }
  }
  return result;
}

std::string BuildSamePagePreview(const TPageInputs& inputs) {
  return BuildSamePagePreview(inputs, LoadTemplate);
}

std::string BuildSamePagePreview(const TPageInputs& inputs, const TemplateSource& templates) {
  const std::string radioUp = templates("STEP4_GEN_RADIOUP");
  const Pieces title{inputs.SalesPageTitle};
  const Pieces body{inputs.SalesPageMemo};
  Pieces page;
  AppendFilled(radioUp, {{"$$$TITLE$$$", title}, {"$$$BODY$$$", body}}, page);
  return Join(page);
}

std::string BuildPage(const TPageInputs& inputs) { return BuildPage(inputs, LoadTemplate); }

std::string BuildPage(const TPageInputs& inputs, const TemplateSource& templates) {
  // The templates are loaded in this order whichever choice is in force, so a missing one
  // always fails at the same place.
  const std::string jsCode = templates("JSCODE");
  const std::string escapedDialog = EscapeDialogText(inputs.DialogText);
  const Pieces dialog{escapedDialog};
  Pieces script;
  AppendFilled(jsCode, {{"$$$DIALOG_TEXT$$$", dialog}}, script);

  const std::string secondary = templates("SECONDARY_HTML");
  const std::string radioLow = templates("STEP4_GEN_RADIOLOW");
  const Pieces newTitle{inputs.NewHTMLTitle};
  const Pieces newBody{inputs.NewHTMLBody};
  Pieces behindPopup;
  if (inputs.NewHTML) {
    AppendFilled(radioLow, {{"$$$TITLE$$$", newTitle}, {"$$$BODY$$$", newBody}}, behindPopup);
  } else {
    behindPopup.push_back(inputs.CopyOfStep2Html);
  }
  const Pieces salesBody{inputs.SalesPageMemo};
  Pieces divisions;
  AppendFilled(secondary,
               {{"$$$Step_2_SALES_PAGE_CODE$$$", salesBody}, {"$$$SECONDARY_PAGE$$$", behindPopup}},
               divisions);

  const std::string result = templates("RESULT_TEMPLATE");
  const Pieces salesTitle{inputs.SalesPageTitle};
  Pieces page;
  AppendFilled(result,
               {{"$$$TITLE$$$", salesTitle},
                {"$$$TOP_JS_PART$$$", script},
                {"$$$BOTTOM_DIVS_PART$$$", divisions}},
               page);
  return Join(page);
}

}  // namespace valedix
