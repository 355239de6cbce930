// Writes the pages that the browser tests open, each made by the real BuildPage, and a
// manifest (pages.json) that tells the tests which page is which and what was typed.
//
//   WriteTestPages <folder>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/PageAssembly.h"
#include "tests/SamePageInputs.h"

namespace valedix {
namespace {

// A sales body far taller and wider than the window, so that the scroll to the top left corner
// shows; the page behind the pop-up carries its own marker.
const std::string kTallBlock =
    "<div style=\"width:3000px; height:6000px; background:#fee;\"></div>\r\n";

struct TestPage {
  std::string name;
  TPageInputs inputs;
  std::string typed;  // for the encoding pages: what was typed into every box, as UTF-8
};

std::string AllBytesFrom(int first, int last) {
  std::string text;
  for (int b = first; b <= last; ++b) text += static_cast<char>(b);
  return text;
}

std::vector<TestPage> FlowPages() {
  const std::string salesBody =
      "<h1 class=\"SalesMark\">Half price today</h1>\r\n" + kTallBlock + "<p>Buy now</p>";
  TPageInputs same = test::SamePageInputs("Wait!\r\nHalf price today", "My Offer", salesBody);

  TPageInputs other = test::SamePageInputs("Wait!\r\nOne more thing", "My Offer", salesBody);
  other.NewHTML = true;
  other.NewHTMLTitle = "Second chance";
  other.NewHTMLBody = "<h1 class=\"NewPageMark\">Here is a better deal</h1>\r\n" + kTallBlock;
  return {{"same-page", same, ""}, {"new-page", other, ""}};
}

// Dialog texts that a careless escape would break, each on a page of its own.
std::vector<TestPage> MessagePages() {
  const std::vector<std::pair<std::string, std::string>> dialogs = {
      {"plain", "Wait!"},
      {"empty", ""},
      {"line breaks", "Wait!\r\nHalf price today\r\n\r\nOnly now\r\n"},
      {"double quotes", "Say \"yes\" \"\""},
      {"single quotes", "Don't go, it's 'free'"},
      {"backslashes", "C:\\new\\table \\\\ \\x41 \\u0041 \\"},
      {"trailing backslash", "trailing\\"},
      {"script end tag", "</script><script>alert(1)</script></SCRIPT >"},
      {"comment opener", "<!-- <script> -->"},
      {"comment opener then script", "<!--<script>"},
      {"script closer lines", "// -->\r\n</SCRIPT>\r\n<!--"},
      {"lone CR", "one\rtwo\r"},
      {"lone LF", "one\ntwo\n"},
      {"CR CR LF", "one\r\r\ntwo"},
      {"LF CR", "one\n\rtwo"},
      {"tabs", "\tone\ttwo\t"},
      {"high bytes", AllBytesFrom(0x80, 0xFF)},
      {"control bytes", AllBytesFrom(0x01, 0x08) + "\x0B\x0C" + AllBytesFrom(0x0E, 0x1F) + "\x7F"},
      {"bottom token", "$$$BOTTOM_DIVS_PART$$$"},
      {"all tokens",
       "$$$DIALOG_TEXT$$$ $$$Step_2_SALES_PAGE_CODE$$$ $$$SECONDARY_PAGE$$$ $$$TITLE$$$ "
       "$$$BODY$$$ $$$TOP_JS_PART$$$ $$$BOTTOM_DIVS_PART$$$"},
      {"NUL byte", std::string("one\0two", 7)},
      {"script syntax", "`${1+1}` '+'\" + \"; alert(1); //"},
  };
  std::vector<TestPage> pages;
  for (const auto& [name, dialog] : dialogs) {
    pages.push_back({name, test::SamePageInputs(dialog, "Message test", "<p>Sales page</p>"), ""});
  }
  return pages;
}

// The same text typed into every box, each place of the page a browser might read it in: the
// title, the text of the body, a script string, a style's content, and the pop-up's message.
std::vector<TestPage> EncodingPages() {
  struct Typed {
    std::string name;
    std::string utf8;
    TTextEncoding encoding;
  };
  const Typed typed[] = {
      {"Windows-1252",
       "Caf\xC3\xA9 \xE2\x82\xAC"
       "5 \xE2\x80\x9Cnow\xE2\x80\x9D \xE2\x80\x94 na\xC3\xAFve",
       TTextEncoding::Windows1252},
      {"Latin",
       "Caf\xC3\xA9 \xE2\x86\x92 \xE2\x9C\x93 \xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       TTextEncoding::Utf8},
      {"CJK", "\xE4\xBB\xB7\xE6\xA0\xBC \xE3\x81\x94\xE3\x81\x96\xE3\x81\x84 \xED\x95\x9C",
       TTextEncoding::Utf8},
      {"Cyrillic",
       "\xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0 \xD1\x81\xD0\xB5\xD0\xB3\xD0\xBE\xD0\xB4\xD0\xBD\xD1\x8F",
       TTextEncoding::Utf8},
      {"emoji", "Hot \xF0\x9F\x94\xA5 deal \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", TTextEncoding::Utf8},
  };
  std::vector<TestPage> pages;
  for (const Typed& t : typed) {
    // The Windows-1252 page holds the same characters as bytes of that code page.
    std::string text = t.utf8;
    if (t.encoding == TTextEncoding::Windows1252) {
      text =
          "Caf\xE9 \x80"
          "5 \x93now\x94 \x97 na\xEFve";
      if (Windows1252ToUtf8(text) != t.utf8)
        throw std::logic_error("the Windows-1252 case is wrong");
    }
    const std::string body = "<p id=\"text\">" + text + "</p>\r\n<p id=\"fromScript\"></p>\r\n" +
                             "<script>document.getElementById(\"fromScript\").textContent = \"" +
                             text + "\";</script>\r\n<style>#styled::after { content: \"" + text +
                             "\"; }</style><p id=\"styled\"></p>";
    TPageInputs inputs;
    inputs.Encoding = t.encoding;
    inputs.DialogText = text;
    inputs.SalesPageTitle = text;
    inputs.SalesPageMemo = body;
    inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
    pages.push_back({t.name, inputs, t.utf8});
  }
  return pages;
}

// Pages with the in-page message, long enough to scroll several screens on a phone; the
// message texts are those that a careless escape or an HTML reading would change.
std::vector<TestPage> InPagePages() {
  const std::string salesBody =
      "<h1 class=\"SalesMark\">Half price today</h1>\r\n"
      "<div style=\"height:6000px; background:#fee;\"></div>\r\n<p>Buy now</p>";
  const std::vector<std::pair<std::string, std::string>> dialogs = {
      {"line breaks", "Wait!\r\nHalf price today\r\n\r\nOnly for the next hour\r\n"},
      {"quotes", "Say \"yes\" - it's 'free' \\ \"\""},
      {"script end tag", "</script><script>alert(1)</script></SCRIPT > <!-- "},
      {"markup", "<b>bold</b> &amp; &lt; <img src=x onerror=alert(1)>"},
      {"non-ASCII", "Caf\xe9 \x80 5 \x93quoted\x94 \x96 na\xefve \xbfqu\xe9?"},
  };
  std::vector<TestPage> pages;
  for (const auto& [name, dialog] : dialogs) {
    TPageInputs inputs = test::SamePageInputs(dialog, "In-page message test", salesBody);
    inputs.InPageMessage = true;
    pages.push_back({name, inputs, ""});
  }
  // A page in UTF-8, for a message with characters that Windows-1252 lacks.
  TPageInputs utf8;
  utf8.Encoding = TTextEncoding::Utf8;
  utf8.DialogText =
      "Attendez \xE2\x86\x92 \xE4\xBB\xB7\xE6\xA0\xBC \xF0\x9F\x94\xA5\r\n"
      "\xD0\xA6\xD0\xB5\xD0\xBD\xD0\xB0 \xE2\x80\xA8 \\ \"";
  utf8.SalesPageTitle = "In-page message test";
  utf8.SalesPageMemo = salesBody;
  utf8.InPageMessage = true;
  utf8.CopyOfStep2Html = BuildSamePagePreview(utf8);
  pages.push_back({"UTF-8 characters", utf8, ""});
  // The first of them as it is without the option.
  TPageInputs without = pages.front().inputs;
  without.InPageMessage = false;
  pages.push_back({"without the option", without, ""});
  return pages;
}

// Pages for what the in-page box meets on real pages: a long or right-to-left message, a picture
// that takes its time, pages that scroll little or inside an element of their own, and a page's
// own smooth "Back to top" link.
std::vector<TestPage> InPageSitePages() {
  const std::string tall = "<div style=\"height:6000px; background:#fee;\"></div>\r\n";
  const auto page = [](std::string name, std::string dialog, std::string body) {
    TPageInputs inputs = test::SamePageInputs(std::move(dialog), "In-page box", std::move(body));
    inputs.InPageMessage = true;
    return TestPage{std::move(name), inputs, ""};
  };
  std::string longMessage = "FIRST LINE of the offer\r\n";
  for (int i = 0; i < 30; ++i) longMessage += "Half price today, and a few more words to read. ";
  longMessage += "\r\nLAST LINE";
  std::vector<TestPage> pages = {
      page("inpage long message", longMessage, "<h1>Offer</h1>" + tall),
      page("inpage slow picture", "Wait!",
           "<h1>Offer</h1><img src=\"/slow.png\" width=\"20\" height=\"20\">" + tall),
      page("inpage short page", "Wait!", "<h1>Offer</h1><div style=\"height:150vh;\"></div>"),
      page("inpage inner scroller", "Wait!",
           "<style>html, body { height: 100%; margin: 0; overflow: hidden; }</style>"
           "<div id=\"Scroller\" style=\"height:100vh; overflow:auto;\">" +
               tall + "</div>"),
      page("inpage back to top", "Wait!",
           "<h1>Offer</h1>" + tall +
               "<a id=\"Top\" href=\"#\" style=\"position:fixed; left:0; bottom:0; padding:30px;"
               " background:#ccc;\">Back to top</a>\r\n<script>\r\n"
               "document.getElementById(\"Top\").addEventListener(\"click\", function (e) {\r\n"
               "  e.preventDefault();\r\n"
               "  window.scrollTo({ top: 0, behavior: \"smooth\" });\r\n"
               "});\r\n</script>"),
  };
  // Arabic, then English: each line in its own direction.
  TPageInputs rtl;
  rtl.Encoding = TTextEncoding::Utf8;
  rtl.DialogText =
      "\xD8\xA7\xD9\x86\xD8\xAA\xD8\xB8\xD8\xB1! \xD9\x86\xD8\xB5\xD9\x81 "
      "\xD8\xA7\xD9\x84\xD8\xB3\xD8\xB9\xD8\xB1!\r\nWait, half price!";
  rtl.SalesPageTitle = "In-page box";
  rtl.SalesPageMemo = "<h1>Offer</h1>";
  rtl.InPageMessage = true;
  rtl.CopyOfStep2Html = BuildSamePagePreview(rtl);
  pages.push_back({"inpage right-to-left message", rtl, ""});
  return pages;
}

// The in-page box with each of its options set otherwise than by default.
std::vector<TestPage> InPageOptionPages() {
  const auto page = [](std::string name, auto set) {
    TPageInputs inputs =
        test::SamePageInputs("Wait!", "In-page box options",
                             "<h1>Offer</h1><div style=\"height:6000px; background:#fee;\"></div>");
    inputs.InPageMessage = true;
    set(inputs.InPage);
    return TestPage{std::move(name), inputs, ""};
  };
  using TOften = TInPageOptions::TOften;
  return {
      page("inpage every view", [](TInPageOptions& o) { o.Often = TOften::EveryView; }),
      page("inpage every 3 days",
           [](TInPageOptions& o) {
             o.Often = TOften::EveryFewDays;
             o.Days = 3;
           }),
      page("inpage edge and grace",
           [](TInPageOptions& o) {
             o.EdgePx = 40;
             o.GraceMs = 600;
           }),
      page("inpage delay", [](TInPageOptions& o) { o.DelayMs = 3000; }),
      page("inpage no flick", [](TInPageOptions& o) { o.Flick = false; }),
      page("inpage back button", [](TInPageOptions& o) { o.BackButton = true; }),
      page("inpage caption and link",
           [](TInPageOptions& o) {
             o.Caption = "Take \"the\" offer </script>";
             o.Link = "https://offer.invalid/landing?from=box";
             o.Events = false;
           }),
  };
}

// Pages whose body is a page of its own: a form field, a button that a script binds by its id,
// a script that counts its runs and a dialog of its own; the new page has the same ids, a
// picture and scripts fetched in turn, one that writes into the page, and text that would end
// or escape the element it travels in.
std::vector<TestPage> BehindPages() {
  const std::string salesBody =
      "<h1 class=\"SalesMark\">SalesBodyMarker half price</h1>\r\n"
      "<p><input id=\"Email\" type=\"email\"> <button id=\"Buy\">Buy</button></p>\r\n"
      "<p id=\"Bought\"></p>\r\n"
      "<dialog id=\"Offer\"><p>One more thing</p><button id=\"CloseOffer\">Close</button>"
      "</dialog>\r\n" +
      kTallBlock +
      "<script>\r\n"
      "window.Runs = (window.Runs || 0) + 1;\r\n"
      "document.getElementById(\"Buy\").addEventListener(\"click\", function () {\r\n"
      "  document.getElementById(\"Bought\").textContent = \"bought\";\r\n"
      "});\r\n"
      "document.getElementById(\"CloseOffer\").addEventListener(\"click\", function () {\r\n"
      "  document.getElementById(\"Offer\").close();\r\n"
      "});\r\n"
      "</script>";
  TPageInputs same = test::SamePageInputs("Wait!\r\nHalf price today", "My Offer", salesBody);

  TPageInputs other = test::SamePageInputs("Wait!\r\nOne more thing", "My Offer", salesBody);
  other.NewHTML = true;
  other.NewHTMLTitle = "Second chance &amp; more";
  other.NewHTMLBody =
      "<h1 class=\"NewPageMark\">Here is a better deal</h1>\r\n"
      "<img id=\"Picture\" src=\"/picture.png?new\" width=\"20\" height=\"20\">\r\n"
      "<p><button id=\"Buy\">Take the deal</button></p>\r\n"
      "<p id=\"Bought\"></p>\r\n"
      "<script src=\"/order.js?1\"></script>\r\n"
      "<script>\r\n"
      "window.NewRuns = (window.NewRuns || 0) + 1;\r\n"
      "(window.Order = window.Order || []).push(\"inline\");\r\n"
      "window.Closer = \"<\\/script>\";\r\n"
      "document.getElementById(\"Buy\").addEventListener(\"click\", function () {\r\n"
      "  document.getElementById(\"Bought\").textContent = \"taken\";\r\n"
      "});\r\n"
      "</script>\r\n"
      "<script src=\"/order.js?2\"></script>\r\n"
      "<script>document.write(\"<span id=\\\"Written\\\">written</span>\");</script>\r\n"
      "<!-- a comment <script> --> </template> </div> <\\ -->\r\n"
      "<p class=\"AfterTrouble\">still here</p>\r\n" +
      kTallBlock;
  TPageInputs inPage = other;
  inPage.InPageMessage = true;
  return {{"same page alive", same, ""},
          {"new page alive", other, ""},
          {"new page with the in-page message", inPage, ""}};
}

// The same sales body in two sales pages' own frames and in none: a Windows-1252 page in German
// with its head written out line by line, the same page behind; a UTF-8 page in Arabic, right to
// left, written in one line, a new page behind. Each frame links a stylesheet, has a style of its
// own, a viewport meta and body attributes.
std::vector<TestPage> FramePages() {
  const std::string salesBody = "<p class=\"Offer\">Half price today</p>";
  TPageInputs german = test::SamePageInputs("Wait!", "Caf\xE9 Angebot", salesBody);
  german.SalesPageHead =
      "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n"
      "<meta name=\"viewport\" content=\"width=device-width\">\r\n"
      "<link rel=\"stylesheet\" href=\"/offer.css\">\r\n"
      "<style>.Offer { font-size: 23px; }</style>\r\n</head>\r\n"
      "<body class=\"landing\" data-shop=\"north\">";
  german.CopyOfStep2Html = BuildSamePagePreview(german);

  TPageInputs arabic;
  arabic.Encoding = TTextEncoding::Utf8;
  arabic.DialogText = "Wait!";
  arabic.SalesPageTitle = "\xD8\xB9\xD8\xB1\xD8\xB6";
  arabic.SalesPageHead =
      "<!DOCTYPE html><html lang=\"ar\" dir=\"rtl\"><head>"
      "<meta name=\"viewport\" content=\"width=device-width\">"
      "<link rel=\"stylesheet\" href=\"/offer.css\"><style>.Offer { font-size: 23px; }</style>"
      "</head><body class=\"landing\" data-shop=\"south\">";
  arabic.SalesPageMemo = salesBody;
  arabic.NewHTML = true;
  arabic.NewHTMLTitle = "Second chance \xE2\x9C\x93";
  arabic.NewHTMLBody = "<p class=\"NewPageMark\">Here is a better deal</p>";
  arabic.CopyOfStep2Html = BuildSamePagePreview(arabic);

  TPageInputs unframed = test::SamePageInputs("Wait!", "Caf\xE9 Angebot", salesBody);
  return {{"German frame, same page behind", german, ""},
          {"Arabic frame, new page behind", arabic, ""},
          {"no frame", unframed, ""}};
}

std::string JsonBytes(const std::string& text) {
  std::string json = "[";
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0) json += ",";
    json += std::to_string(static_cast<unsigned char>(text[i]));
  }
  return json + "]";
}

void WritePages(const std::filesystem::path& folder, const std::string& group,
                const std::vector<TestPage>& pages, std::string& manifest) {
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string file = group + "-" + std::to_string(i) + ".htm";
    std::ofstream out(folder / file, std::ios::binary);
    // As saving writes it: a page in UTF-8 starts with the byte-order mark.
    if (pages[i].inputs.Encoding == TTextEncoding::Utf8) out << kUtf8ByteOrderMark;
    out << BuildPage(pages[i].inputs);
    if (!out.flush()) throw std::runtime_error("cannot write " + (folder / file).string());
    if (manifest.size() > 1) manifest += ",\n";
    // Names are plain ASCII without quotes or backslashes, so they go into JSON as they are.
    manifest += "{\"group\":\"" + group + "\",\"name\":\"" + pages[i].name + "\",\"file\":\"" +
                file + "\",\"dialog\":" + JsonBytes(pages[i].inputs.DialogText) + ",\"utf8\":" +
                (pages[i].inputs.Encoding == TTextEncoding::Utf8 ? "true" : "false") +
                ",\"inPageMessage\":" + (pages[i].inputs.InPageMessage ? "true" : "false");
    // Typed texts hold no quotes, backslashes or control characters.
    if (!pages[i].typed.empty()) manifest += ",\"typed\":\"" + pages[i].typed + "\"";
    manifest += "}";
  }
}

}  // namespace
}  // namespace valedix

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: WriteTestPages <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string manifest = "[";
  valedix::WritePages(folder, "flow", valedix::FlowPages(), manifest);
  valedix::WritePages(folder, "message", valedix::MessagePages(), manifest);
  valedix::WritePages(folder, "encoding", valedix::EncodingPages(), manifest);
  valedix::WritePages(folder, "inpage", valedix::InPagePages(), manifest);
  valedix::WritePages(folder, "inpage-site", valedix::InPageSitePages(), manifest);
  valedix::WritePages(folder, "inpage-options", valedix::InPageOptionPages(), manifest);
  valedix::WritePages(folder, "behind", valedix::BehindPages(), manifest);
  valedix::WritePages(folder, "frame", valedix::FramePages(), manifest);
  manifest += "]\n";
  std::ofstream(folder / "pages.json", std::ios::binary) << manifest;
  return 0;
}
