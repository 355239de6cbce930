#include "core/HtmlTree.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>

namespace valedix {

const THtmlAttribute* THtmlNode::Attribute(std::string_view name) const {
  for (const THtmlAttribute& attribute : attributes) {
    if (attribute.name == name) return &attribute;
  }
  return nullptr;
}

const THtmlNode* THtmlTree::FirstElement(std::string_view tag) const {
  for (const THtmlNode& node : nodes) {
    if (node.kind == THtmlNode::Kind::Element && node.tag == tag) return &node;
  }
  return nullptr;
}

std::string THtmlTree::TextOf(const THtmlNode& element) const {
  std::string text;
  for (size_t child : element.children) {
    if (nodes[child].kind == THtmlNode::Kind::Text) text += nodes[child].text;
  }
  return text;
}

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

std::string TagName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece name = element.original_tag;
  gumbo_tag_from_original_text(&name);
  return Lower(std::string_view(name.data, name.length));
}

// Fills `node` from gumbo's, children not included.
void Convert(const GumboNode& from, const char* source, THtmlNode& node) {
  const auto offset = [source](const char* at) { return size_t(at - source); };
  switch (from.type) {
    case GUMBO_NODE_DOCUMENT: node.kind = THtmlNode::Kind::Document; break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
      const GumboElement& element = from.v.element;
      node.kind = THtmlNode::Kind::Element;
      node.tag = TagName(element);
      node.knownTag = element.tag != GUMBO_TAG_UNKNOWN;
      node.foreign = element.tag_namespace != GUMBO_NAMESPACE_HTML;
      for (unsigned k = 0; k < element.attributes.length; ++k) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[k]);
        node.attributes.push_back(
            {Lower(attribute->name), attribute->value, offset(attribute->original_name.data)});
      }
      const bool madeUp = (from.parse_flags & (GUMBO_INSERTION_BY_PARSER |
                                               GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT |
                                               GUMBO_INSERTION_ADOPTION_AGENCY_CLONED)) != 0;
      if (!madeUp && element.original_tag.length > 0) {
        node.begin = offset(element.original_tag.data);
        node.startTagEnd = *node.begin + element.original_tag.length;
        node.sourceEnd = *node.startTagEnd;
      }
      if (element.original_end_tag.length > 0) {
        node.endTagBegin = offset(element.original_end_tag.data);
        node.sourceEnd = *node.endTagBegin + element.original_end_tag.length;
      }
      break;
    }
    case GUMBO_NODE_COMMENT:
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE: {
      const GumboText& text = from.v.text;
      node.kind =
          from.type == GUMBO_NODE_COMMENT ? THtmlNode::Kind::Comment : THtmlNode::Kind::Text;
      node.text = text.text;
      if (text.original_text.length > 0) {
        node.begin = offset(text.original_text.data);
        node.sourceEnd = *node.begin + text.original_text.length;
      } else {
        node.begin = text.start_pos.offset;
        node.sourceEnd = text.start_pos.offset;
      }
      break;
    }
  }
}

const GumboVector* ChildrenOf(const GumboNode& node) {
  if (node.type == GUMBO_NODE_DOCUMENT) return &node.v.document.children;
  if (node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE) {
    return &node.v.element.children;
  }
  return nullptr;
}

}  // namespace

THtmlTree ParseHtml(std::string_view html) {
  // Parse errors are not wanted: gumbo would otherwise keep a record of every one.
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  const auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  const std::unique_ptr<GumboOutput, decltype(destroy)> output(
      gumbo_parse_with_options(&options, html.data(), html.size()), destroy);

  THtmlTree tree;
  tree.hasDoctype = output->document->v.document.has_doctype;
  // Depth first without recursion: a pasted page may nest elements many thousands deep.
  struct Pending {
    const GumboNode* node;
    size_t parent;
  };
  std::vector<Pending> pending{{output->document, 0}};
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    const size_t index = tree.nodes.size();
    tree.nodes.emplace_back();
    Convert(*next.node, html.data(), tree.nodes.back());
    tree.nodes.back().parent = next.parent;
    if (index != 0) tree.nodes[next.parent].children.push_back(index);
    if (const GumboVector* children = ChildrenOf(*next.node)) {
      for (unsigned k = children->length; k-- > 0;) {
        pending.push_back({static_cast<const GumboNode*>(children->data[k]), index});
      }
    }
  }
  // An element without an end tag reaches as far as the last of its descendants: in document
  // order every descendant comes after it, so one pass from the end carries each one's end up.
  for (size_t k = tree.nodes.size(); k-- > 1;) {
    THtmlNode& parent = tree.nodes[tree.nodes[k].parent];
    if (!parent.endTagBegin) parent.sourceEnd = std::max(parent.sourceEnd, tree.nodes[k].sourceEnd);
  }
  return tree;
}

THtmlTree ParseHtmlAsScriptsRun(std::string_view html) {
  // <noframes> is raw text to the parser wherever <noscript> is to a browser that runs scripts,
  // and the two names are of a length, so every offset stays.
  std::string text(html);
  std::vector<size_t> renamed;
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const size_t name = at + 1 + (at + 1 < text.size() && text[at + 1] == '/');
    if (text.size() - name <= 8) break;
    bool same = true;
    for (size_t i = 0; i < 8 && same; ++i) same = (text[name + i] | 0x20) == "noscript"[i];
    const char after = text[name + 8];
    if (same && (after == '>' || after == '/' || after == ' ' || after == '\t' ||
                 after == '\n' || after == '\r' || after == '\f')) {
      text.replace(name, 8, "noframes");
      renamed.push_back(at);
    }
  }
  THtmlTree tree = ParseHtml(text);
  for (THtmlNode& node : tree.nodes) {
    if (node.tag == "noframes" && node.begin &&
        std::binary_search(renamed.begin(), renamed.end(), *node.begin)) {
      node.tag = "noscript";
    }
  }
  return tree;
}

}  // namespace valedix
