// libFuzzer target for BuildPage, the dialog escape and the page check: any inputs, in either
// encoding, built in the templates' frame or the sales page's own, the page must keep the
// invariants of tests/property/PageInvariants.h, the check's verdict must be right (nothing found
// only where the pop-up's scripts are intact and the browser finds the program's charset label; a
// frame that breaks a sound page named as the cause), and a new page behind a sound sales page
// must stay text that draws no warning until it is shown; the page, opened again, must give back
// inputs that make it again. A violation aborts with the faults found.
//
// Input layout (FuzzedDataProvider): the texts DialogText, SalesPageTitle, SalesPageMemo,
// NewHTMLTitle, NewHTMLBody, CopyOfStep2Html (unless the preview is as built) and SalesPageHead
// in turn, each ended by a backslash and one other byte (a doubled backslash is one backslash),
// the last one also by the end of the input, then the in-page box's options; the choices (new
// page, preview as built, UTF-8, the in-page message) are read from the last bytes, the last byte
// first. An input that ends before the frame is a page in the templates' frame, as it was before
// pages had frames of their own.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"
#include "tests/property/PageInvariants.h"

namespace {

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// Any in-page box options: every number, any caption and any link.
void ConsumeInPageOptions(FuzzedDataProvider& provider, valedix::TInPageOptions& options) {
  options.Often =
      static_cast<valedix::TInPageOptions::TOften>(provider.ConsumeIntegralInRange(0, 2));
  options.Days = provider.ConsumeIntegral<int>();
  options.EdgePx = provider.ConsumeIntegral<int>();
  options.GraceMs = provider.ConsumeIntegral<int>();
  options.DelayMs = provider.ConsumeIntegral<int>();
  options.Flick = provider.ConsumeBool();
  options.BackButton = provider.ConsumeBool();
  options.Events = provider.ConsumeBool();
  options.Caption = provider.ConsumeRandomLengthString();
  options.Link = provider.ConsumeRandomLengthString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  valedix::TPageInputs inputs;
  inputs.NewHTML = provider.ConsumeBool();
  const bool previewAsBuilt = provider.ConsumeBool();
  inputs.Encoding =
      provider.ConsumeBool() ? valedix::TTextEncoding::Utf8 : valedix::TTextEncoding::Windows1252;
  inputs.InPageMessage = provider.ConsumeBool();
  inputs.DialogText = provider.ConsumeRandomLengthString();
  inputs.SalesPageTitle = provider.ConsumeRandomLengthString();
  inputs.SalesPageMemo = provider.ConsumeRandomLengthString();
  inputs.NewHTMLTitle = provider.ConsumeRandomLengthString();
  inputs.NewHTMLBody = provider.ConsumeRandomLengthString();
  if (!previewAsBuilt) inputs.CopyOfStep2Html = provider.ConsumeRandomLengthString();
  inputs.SalesPageHead = provider.ConsumeRandomLengthString();
  ConsumeInPageOptions(provider, inputs.InPage);
  if (previewAsBuilt) inputs.CopyOfStep2Html = valedix::BuildSamePagePreview(inputs);

  const std::string escaped = valedix::EscapeDialogText(inputs.DialogText);
  const auto decoded = valedix::test::DecodeScriptString(escaped);
  if (!decoded || *decoded != valedix::test::TypedAsShown(inputs.DialogText)) {
    Fail("the escaped dialog text does not read back as typed", escaped);
  }
  const valedix::TBuiltPage page = valedix::BuildPageWithParts(inputs, valedix::LoadTemplate);
  const auto violations = valedix::test::PageViolations(inputs, page);
  if (!violations.empty()) Fail("page fault", violations.front());
  // Opened again, the page gives back inputs that make it again.
  if (const auto fault = valedix::test::MadePageFault(inputs)) Fail("made page", *fault);
  // Whatever the page holds, the check reads it through and says something or nothing, and what
  // it says is right; where the page is sound without the new page, the new page is text until
  // it is shown.
  const valedix::THtmlTree tree = valedix::ParseHtml(page.text);
  const auto warning = valedix::CheckPage(page, tree);
  if (const auto fault = valedix::test::VerdictFault(inputs, page, tree, warning)) {
    Fail("page check", *fault);
  }
  if (inputs.NewHTML) {
    valedix::TPageInputs without = inputs;
    without.NewHTMLTitle.clear();
    without.NewHTMLBody.clear();
    if (!valedix::CheckPage(valedix::BuildPageWithParts(without, valedix::LoadTemplate))) {
      if (const auto markup = valedix::test::NewPageMarkup(page, tree)) Fail("new page", *markup);
      if (warning && !valedix::test::FromTheNewPagesScripts(*warning)) {
        Fail("the new page makes the check warn", valedix::test::Described(*warning));
      }
    }
  }
  return 0;
}
