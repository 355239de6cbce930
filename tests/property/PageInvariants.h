#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"

namespace valedix::test {

// The placeholder tokens of the built-in templates.
extern const std::vector<std::string_view> kTemplateTokens;

// The text a script string should show for what was typed: a CR LF pair is one line break (LF);
// every other byte, lone CR and lone LF included, stays as it is.
std::string TypedAsShown(std::string_view typed);

// Decodes the body of a double-quoted script string literal as a script engine would, one byte
// per character. Returns nothing where the body would not survive as one string: a raw quote or
// line end, a dangling backslash, a character above 0xFF, or an escape it does not know.
std::optional<std::string> DecodeScriptString(std::string_view body);

// The bytes the dialog escape rewrites; a dialog text without them goes into the page as it is.
inline constexpr std::string_view kDialogBytesToEscape{"\r\n\\\"<\0", 6};

// Everything wrong with `page` as the finished page for `inputs`, one line each; empty when it is
// right. Checks that each input stands verbatim where it belongs (the dialog text as a script
// string that decodes to what was typed and cannot end its script element, in the in-page box's
// script too when that is asked for; a new page's title and body as the text of script elements
// that the tokenizer ends where the page does and that read back as typed), that the sales page
// stands in the page once, that template tokens remain only inside inputs, the length rule
// where no text needs an escape. A page built in the sales page's frame is that
// frame as written, in order, its parts joined exactly the SalesPageHead, standing only where the
// program adds to it (before the label and title, between them and the script, after the script)
// and nowhere inside the program's own text.
std::vector<std::string> PageViolations(const TPageInputs& inputs, const TBuiltPage& page);
// The same for a page given as text alone, as if nothing of it came from the page head box.
std::vector<std::string> PageViolations(const TPageInputs& inputs, std::string_view page);

// Where the pop-up's two script elements are not intact as a visitor's browser reads the page:
// an element that is not a script, or not ended by its own end tag, or that stands anywhere but
// in the head or the body (inside a <template>, say), or that a <noscript> before it takes in as
// text in a browser that runs scripts. Nothing when both are intact.
std::optional<std::string> PopUpScriptFault(const TBuiltPage& page, const THtmlTree& tree);

// Where the browser would not read the page in its encoding: the first charset label that its
// prescan (core/PageEncoding.h) finds is not the program's, or names another encoding, or there
// is none. Nothing when the program's label is found first.
std::optional<std::string> CharsetFault(const TPageInputs& inputs, const TBuiltPage& page);

// What is wrong with the page check's verdict `warning` on `page`: finding nothing where the
// pop-up's script elements are not intact or the browser would not read the page in its
// encoding, or warning about a page that is sound without its frame without naming the sales
// page head as the cause. Nothing when the verdict is right.
std::optional<std::string> VerdictFault(const TPageInputs& inputs, const TBuiltPage& page,
                                        const THtmlTree& tree,
                                        const std::optional<TPageWarning>& warning);

// The page check's finding in a few words, for the message of a failed check.
std::string Described(const TPageWarning& warning);

// Whether the warning is the one that a new page's own scripts may draw: a script of the new
// page's body that uses the pop-up's names.
bool FromTheNewPagesScripts(const TPageWarning& warning);

// What goes wrong when the page made of the inputs, their line ends as the boxes hold them, is
// opened again (ReadMadePage): not taken for the program's, something left unread, or inputs
// that make another page. Nothing when the page comes back whole.
std::optional<std::string> MadePageFault(TPageInputs inputs);

// The same for the page with the in-page box of the version before this one, which wrote OK for
// no caption: the inputs read back must make the page that the inputs make today, an OK caption
// taken for none.
std::optional<std::string> EarlierBoxPageFault(TPageInputs inputs);

// Where the parser makes markup of a new page's title or body in the page as it loads: a node of
// their bytes other than the text of a template's script element. Nothing when there is none.
std::optional<std::string> NewPageMarkup(const TBuiltPage& page, const THtmlTree& tree);

}  // namespace valedix::test
