// libFuzzer target for ParseHtml, FindPageParts and CheckPage on any bytes as a whole page, with
// the limits the program parses under: none may crash, hang or run past the limits' memory, the
// tree's offsets must lie in the page in document order, and the page parts must be stretches of
// the page in order. A violation aborts with what was found.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/HtmlTree.h"
#include "core/PageAssembly.h"
#include "core/PageCheck.h"
#include "core/PageParts.h"
#include "core/Templates.h"

namespace {

using valedix::THtmlNode;

void Fail(const char* what, size_t at) {
  std::fprintf(stderr, "%s (node or range %zu)\n", what, at);
  std::abort();
}

void CheckTree(const valedix::THtmlTree& tree, size_t size) {
  if (tree.nodes.empty() || tree.Document().kind != THtmlNode::Kind::Document) {
    Fail("the tree has no document first", 0);
  }
  for (size_t k = 0; k < tree.nodes.size(); ++k) {
    const THtmlNode& node = tree.nodes[k];
    if (k != 0 && node.parent >= k) Fail("a node comes before its parent", k);
    for (const auto& offset : {node.begin, node.startTagEnd, node.endTagBegin}) {
      if (offset && *offset > size) Fail("an offset past the page's end", k);
    }
    if (node.sourceEnd > size) Fail("a node ends past the page's end", k);
    if (node.begin && node.startTagEnd && *node.startTagEnd < *node.begin) {
      Fail("a start tag ends before it begins", k);
    }
    size_t previous = k;
    for (const size_t child : node.children) {
      if (child <= previous || child >= tree.nodes.size() || tree.nodes[child].parent != k) {
        Fail("a child out of order or of another parent", k);
      }
      previous = child;
    }
    for (const valedix::THtmlAttribute& attribute : node.attributes) {
      if (attribute.begin > size) Fail("an attribute past the page's end", k);
    }
  }
}

void CheckParts(const valedix::TPageParts& parts, std::string_view page) {
  const auto inPage = [&](const valedix::TByteRange& range) {
    return range.begin <= range.end && range.end <= page.size();
  };
  if (!inPage(parts.title) || !inPage(parts.body) || !inPage(parts.top)) {
    Fail("a part outside the page", 0);
  }
  if (parts.top.begin != 0 || parts.top.end != parts.body.begin) {
    Fail("the top is not what comes before the body", 0);
  }
  size_t from = 0;
  for (size_t k = 0; k < parts.written.size(); ++k) {
    const valedix::TByteRange& range = parts.written[k];
    if (!inPage(range) || range.begin < from || range.end > parts.top.end) {
      Fail("a written part out of order or outside the top", k);
    }
    from = range.end;
  }
  (void)valedix::PageHead(page, parts);
  (void)valedix::TitleText(parts.title.Of(page));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  const valedix::TParseLimits limits;
  try {
    CheckTree(valedix::ParseHtml(page, limits), page.size());
  } catch (const valedix::TTooComplex&) {
  }
  if (const std::optional<valedix::TPageParts> parts = valedix::FindPageParts(page, limits)) {
    CheckParts(*parts, page);
  }
  // The bytes as the sales page body of a finished page, and again typed at its end as an edit;
  // the check reads both through (the page must keep its invariants: tests/fuzz/PageFuzzer.cpp).
  valedix::TPageInputs inputs;
  inputs.Encoding = valedix::TTextEncoding::Utf8;
  inputs.SalesPageTitle = "Offer";
  inputs.SalesPageMemo = page;
  const valedix::TBuiltPage built = valedix::BuildPageWithParts(inputs, valedix::LoadTemplate);
  (void)valedix::CheckPage(built, limits);
  const valedix::TBuiltPage edited =
      valedix::EditedPage(built, valedix::TTextEncoding::Utf8, built.text + page);
  (void)valedix::CheckPage(edited, limits);
  return 0;
}
