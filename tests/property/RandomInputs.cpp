#include "tests/property/RandomInputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PageParts.h"
#include "tests/property/PageInvariants.h"

namespace valedix::test {
namespace {

constexpr std::array<std::string_view, 12> kTroublePieces = {
    "\r\n", "\r", "\n", "\\", "\"", "'", "<", "</script>", "</SCRIPT >", "<!--", "-->", "$"};

// A character as UTF-8: mostly from the scripts sales pages are written in, now and then any
// one at all, the line and paragraph separators and the byte-order mark among them.
std::string RandomCharacter(std::mt19937_64& random) {
  constexpr char32_t kRanges[][2] = {{0x80, 0x7FF},    {0x400, 0x4FF},     {0x4E00, 0x9FFF},
                                     {0x2010, 0x2030}, {0x1F300, 0x1F6FF}, {0x80, 0x10FFFF}};
  char32_t c = 0;
  do {
    const auto& range = kRanges[random() % std::size(kRanges)];
    c = range[0] + char32_t(random() % (range[1] - range[0] + 1));
  } while (c >= 0xD800 && c <= 0xDFFF);
  if (random() % 16 == 0) c = std::array<char32_t, 3>{0x2028, 0x2029, 0xFEFF}[random() % 3];
  std::string bytes;
  if (c < 0x800) {
    bytes = {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    bytes = {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
  } else {
    bytes = {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
             char(0x80 | (c & 0x3F))};
  }
  return bytes;
}

// A text of any bytes for a Windows-1252 page, or of whole UTF-8 characters for a UTF-8 one.
std::string RandomText(std::mt19937_64& random, TTextEncoding encoding) {
  const size_t length = random() % 8 == 0 ? random() % 400 : random() % 40;
  std::string text;
  while (text.size() < length) {
    const auto pick = random() % 16;
    if (pick < 9) {
      const auto byte = static_cast<char>(random() % 256);
      if (encoding == TTextEncoding::Utf8 && static_cast<unsigned char>(byte) >= 0x80) {
        text += RandomCharacter(random);
      } else {
        text += byte;
      }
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

// --- The sales page's frame: what the page head box holds --------------------------------------

constexpr std::string_view kDoctypes[] = {
    "<!DOCTYPE html>",
    "<!doctype html>",
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
    "\"http://www.w3.org/TR/html4/strict.dtd\">",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
    "<!DOCTYPE html SYSTEM \"about:legacy-compat\">",
};
constexpr std::string_view kHtmlTags[] = {
    "<html>",
    "<html lang=\"de\">",
    "<html lang=ar dir=rtl>",
    "<HTML LANG='fr' class=\"no-js\">",
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">",
    "<html dir=\"ltr\" lang=\"he\" data-theme=dark>",
};
constexpr std::string_view kHeadTags[] = {"<head>", "<HEAD>",
                                          "<head profile=\"http://gmpg.org/xfn/11\">"};
constexpr std::string_view kHeadEnds[] = {"</head>", "</HEAD>", "</head >"};
constexpr std::string_view kBodyTags[] = {
    "<body>",
    "<body class=\"landing\">",
    "<body class=landing onload=\"init()\">",
    "<BODY style='margin:0' onload='start()'>",
    "<body data-page=\"offer\" id=top>",
};
// What sales pages keep in their heads, each element whole.
constexpr std::string_view kHeadElements[] = {
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
    "<meta name=viewport content=width=device-width>",
    "<meta property=\"og:title\" content=\"Half price today\" />",
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">",
    "<link rel=\"stylesheet\" href=\"offer.css\">",
    "<link rel=icon href=/favicon.ico>",
    "<link rel=\"preload\" href=\"font.woff2\" as=\"font\" crossorigin>",
    "<style>body { color: #333 } p > a::after { content: \"</p>\" }</style>",
    "<style type=\"text/css\">\r\n<!--\r\n.buy { font-weight: bold }\r\n-->\r\n</style>",
    "<script src=\"shop.js\"></script>",
    "<script async src=\"https://example.com/tag.js?id=1\"></script>",
    "<script>var shop = { open: true }; if (a < b && c > d) { shop.note = '<b>'; }</script>",
    "<script>\r\n<!--\r\ndocument.write('<p>' + \"</scr\" + \"ipt>\");\r\n//-->\r\n</script>",
    "<script type=\"application/ld+json\">{\"@type\": \"Product\", \"name\": \"Offer\"}</script>",
    "<script type=\"module\">import { start } from './shop.js'; start();</script>",
    "<base href=\"https://example.com/shop/\">",
    "<base target=\"_blank\">",
    "<noscript><link rel=\"stylesheet\" href=\"noscript.css\"></noscript>",
    "<noscript><style>.js-only { display: none }</style></noscript>",
    "<noscript><img height=\"1\" width=\"1\" style=\"display:none\" "
    "src=\"https://example.com/px?id=1&amp;ev=PageView\"/></noscript>",
    "<template id=\"row\"><tr><td>Item</td></tr></template>",
    "<!-- analytics -->",
    "<!--[if lt IE 9]><script src=\"html5shiv.js\"></script><![endif]-->",
    "<title>Its own title</title>",
    "<meta charset=\"utf-8\">",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
};
// What a frame should not hold, or not there: elements left open or unfinished, end tags out of
// place, body content, a second doctype, labels of other encodings, the pop-up's own names.
constexpr std::string_view kHostilePieces[] = {
    "<script>var open = 1;",
    "<script>if (a <!-- b) { x = 1; }",
    "<script><!--<script>",
    "<style>p { color: red }",
    "<!-- old styles",
    "<title>Offer",
    "<template>",
    "<template><style>p {}</style>",
    "<noscript>",
    "<noscript><p>Please turn on scripts</p></noscript>",
    "</noscript>",
    "</template>",
    "</head>",
    "</html>",
    "</body>",
    "<head>",
    "<body>",
    "<html lang=en>",
    "<p>Body text in the head</p>",
    "<div class=\"wrapper\">",
    "<h1>Offer</h1>",
    "<table><tr><td>",
    "<select>",
    "<textarea>",
    "<xmp>",
    "<iframe src=\"a.html\">",
    "<noembed>",
    "<plaintext>",
    "<svg><title>Logo</title>",
    "<math><mi>",
    "<frameset>",
    "<object data=\"a.swf\">",
    "<a href=\"",
    "<meta name=description content='",
    "<meta charset=\"koi8-r\">",
    "<meta http-equiv=content-type content=\"text/html; charset=shift_jis\">",
    "<!DOCTYPE html>",
    "<!DOCTYPE html SYSTEM \"x>\" <meta charset=koi8-r>",
    "<body onbeforeunload=\"return 'Stay'\">",
    "<script>window.onbeforeunload = null;</script>",
    "<script>function ExitPop() {}</script>",
    "<div id=\"MainBody\">",
    "<div id='ExitDive'></div>",
    "<![CDATA[",
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
    "<!-->",
    "--!>",
    "</",
    "<",
    "\xEF\xBB\xBF",
    std::string_view("\0", 1),
};

template <typename T, size_t N>
std::string_view Pick(std::mt19937_64& random, const T (&choices)[N]) {
  return choices[random() % N];
}

// Text that is not ASCII, in the page's encoding: UTF-8 characters or Windows-1252 bytes.
std::string NonAscii(std::mt19937_64& random, TTextEncoding encoding) {
  std::string text;
  for (int n = 1 + random() % 6; n > 0; --n) {
    text += encoding == TTextEncoding::Utf8 ? RandomCharacter(random)
                                            : std::string(1, char(0x80 + random() % 0x80));
  }
  return text;
}

std::string RandomFrame(std::mt19937_64& random, TTextEncoding encoding) {
  std::vector<std::string> pieces;
  const auto maybe = [&random](int inEight) { return int(random() % 8) < inEight; };
  if (maybe(6)) pieces.emplace_back(Pick(random, kDoctypes));
  if (maybe(1)) {
    // A note before the page, now and then one as long as a licence.
    pieces.push_back("<!-- saved from url=(0014)about:internet" +
                     std::string(random() % 4 == 0 ? 1100 : 0, '-') + " -->");
  }
  if (maybe(6)) pieces.emplace_back(Pick(random, kHtmlTags));
  const bool headTag = maybe(6);
  if (headTag) pieces.emplace_back(Pick(random, kHeadTags));
  // Now and then the frame is what the page head box takes from a whole page file: the page's
  // title and charset label, which the program writes itself, left out.
  const bool fromFile = maybe(1);
  if (fromFile) {
    pieces.emplace_back(encoding == TTextEncoding::Utf8 ? "<meta charset=\"utf-8\">"
                                                        : "<meta charset=\"windows-1252\">");
    pieces.push_back("<title>Offer " + NonAscii(random, encoding) + "</title>");
  }
  for (int n = random() % 7; n > 0; --n) pieces.emplace_back(Pick(random, kHeadElements));
  if (maybe(2)) {
    pieces.push_back("<meta name=\"description\" content=\"" + NonAscii(random, encoding) + "\">");
  }
  if (maybe(headTag ? 6 : 1)) pieces.emplace_back(Pick(random, kHeadEnds));
  if (maybe(6)) pieces.emplace_back(Pick(random, kBodyTags));
  // A third of the frames are hostile: a few pieces that do not belong anywhere in particular.
  if (maybe(3)) {
    for (int n = 1 + random() % 3; n > 0; --n) {
      std::string piece;
      switch (random() % 8) {
        case 0: piece = kTemplateTokens[random() % kTemplateTokens.size()]; break;
        case 1: piece = RandomText(random, encoding); break;
        case 2: piece = NonAscii(random, encoding); break;
        default: piece = Pick(random, kHostilePieces);
      }
      pieces.insert(pieces.begin() + random() % (pieces.size() + 1), piece);
    }
  }
  // Line breaks as the box holds them, now and then none, LF alone or CR alone.
  constexpr std::string_view kBreaks[] = {"\r\n", "\r\n", "\r\n", "\r\n", "", "\n", "\r", "\r\n  "};
  const std::string_view lineBreak = Pick(random, kBreaks);
  std::string frame;
  for (const std::string& piece : pieces) {
    if (!frame.empty()) frame += lineBreak;
    frame += piece;
  }
  if (fromFile) {
    const std::string page = frame + std::string(lineBreak) + "<p>Buy</p>\r\n</body>\r\n</html>";
    if (const std::optional<TPageParts> parts = FindPageParts(page)) return PageHead(page, *parts);
  }
  return frame;
}

}  // namespace

namespace {

// Any in-page box options: numbers far out of their limits too, any caption, and links that
// are web addresses or look like them, with the troubles of any text.
TInPageOptions RandomInPageOptions(std::mt19937_64& random, TTextEncoding encoding) {
  static constexpr std::array<const char*, 6> kLinks{"",
                                                     "https://example.com/offer?a=1&b=\"2\"",
                                                     "HTTP://example.com/</script>",
                                                     "javascript:alert(1)",
                                                     "https://",
                                                     "http://example.com/\\"};
  const auto number = [&random] {
    return static_cast<int>(random() % 3 == 0 ? random() : random() % 100000);
  };
  TInPageOptions options;
  options.Often = static_cast<TInPageOptions::TOften>(random() % 3);
  options.Days = number();
  options.EdgePx = number();
  options.GraceMs = number();
  options.DelayMs = number();
  options.Flick = random() % 2 == 0;
  options.BackButton = random() % 2 == 0;
  options.Events = random() % 2 == 0;
  // OK set as the caption is no caption: the box keeps it in every language. None now and then
  // too, the random text drawn all the same, so that the cases after it stay what they were.
  const auto caption = random() % 4;
  options.Caption = caption == 0 ? "OK" : RandomText(random, encoding);
  if (caption == 1) options.Caption.clear();
  options.Link = random() % 2 == 0 ? std::string(kLinks[random() % kLinks.size()])
                                   : kLinks[1] + RandomText(random, encoding);
  return options;
}

}  // namespace

TPageInputs RandomPageInputs(std::mt19937_64& random) {
  TPageInputs inputs;
  inputs.Encoding = random() % 2 == 0 ? TTextEncoding::Windows1252 : TTextEncoding::Utf8;
  inputs.DialogText = RandomText(random, inputs.Encoding);
  if (random() % 4 == 0) {
    // Now and then a dialog text that needs no escape, for which the page size is fixed.
    for (char& c : inputs.DialogText) {
      if (kDialogBytesToEscape.find(c) != std::string_view::npos) c = '.';
    }
  }
  inputs.SalesPageTitle = RandomText(random, inputs.Encoding);
  inputs.SalesPageMemo = RandomText(random, inputs.Encoding);
  inputs.NewHTML = random() % 2 == 0;
  inputs.NewHTMLTitle = RandomText(random, inputs.Encoding);
  inputs.NewHTMLBody = RandomText(random, inputs.Encoding);
  if (random() % 3 == 0) inputs.SalesPageHead = RandomFrame(random, inputs.Encoding);
  inputs.CopyOfStep2Html =
      random() % 2 == 0 ? BuildSamePagePreview(inputs) : RandomText(random, inputs.Encoding);
  inputs.InPageMessage = random() % 2 == 0;
  inputs.InPage = RandomInPageOptions(random, inputs.Encoding);
  return inputs;
}

}  // namespace valedix::test
