// Writes the pages that PageLoadBench (page-load.bench.js) opens in Chromium: the bare sales page
// with a body of 1 MiB, the same body as the finished page with the same page and with a new page
// behind the pop-up (made by BuildPage), and the new page bare. Each body counts its script runs
// in a global of its own, and its pictures come from the bench's server, not the network.
//
//   WritePageLoadPages <folder>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/SampleText.h"
#include "core/PageAssembly.h"

namespace {

constexpr int kScripts = 16;

// A body of `size` bytes with `kScripts` scripts spread through it, each adding one to `counter`.
std::string Body(size_t size, int variant, const std::string& counter) {
  std::string sample = valedix::bench::SalesPageBody(size + size / 8, variant);
  // Pictures of its own, served by the bench: the new page's are fetched only once it is shown.
  const std::string pictures = "/" + counter + "-";
  for (size_t at; (at = sample.find("https://www.example.com/")) != std::string::npos;) {
    sample.replace(at, 24, pictures);
  }
  const std::string script =
      "\r\n<script>window." + counter + " = (window." + counter + " || 0) + 1;</script>\r\n";
  sample.resize(sample.rfind("\r\n", size - kScripts * script.size()));
  std::string body;
  const size_t step = sample.size() / kScripts;
  for (int k = 0; k < kScripts; ++k) {
    // Cut at a line end, so that no script lands inside a tag.
    size_t from = k == 0 ? 0 : sample.find("\r\n", step * k);
    size_t to = k + 1 == kScripts ? sample.size() : sample.find("\r\n", step * (k + 1));
    body += sample.substr(from, to - from) + script;
  }
  return body;
}

std::string BarePage(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
         "<meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">\r\n<title>" +
         title + "</title>\r\n</head>\r\n<body>\r\n" + body + "\r\n</body>\r\n</html>";
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: WritePageLoadPages <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  valedix::TPageInputs inputs;
  inputs.DialogText = "WAIT -- before you go!\r\nHalf price, today only.";
  inputs.SalesPageTitle = "The One-Page Plan";
  inputs.SalesPageMemo = Body(valedix::bench::MiB, 0, "Runs");
  inputs.CopyOfStep2Html = valedix::BuildSamePagePreview(inputs);
  Write(folder / "bare.htm", BarePage(inputs.SalesPageTitle, inputs.SalesPageMemo));
  Write(folder / "same-page.htm", valedix::BuildPage(inputs));

  inputs.NewHTML = true;
  inputs.NewHTMLTitle = "Before you go";
  inputs.NewHTMLBody = Body(valedix::bench::MiB, 1, "NewRuns");
  Write(folder / "new-page.htm", valedix::BuildPage(inputs));
  Write(folder / "bare-new-page.htm", BarePage(inputs.NewHTMLTitle, inputs.NewHTMLBody));
  Write(folder / "scripts.txt", std::to_string(kScripts));
  return 0;
}
