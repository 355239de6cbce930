// Writes the pages that InPageEventsBench (inpage-events.bench.js) opens in Chromium: the same
// finished page (made by BuildPage, a sales page body of 64 KiB) with the in-page box and
// without it.
//
//   WriteInPagePages <folder>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/SampleText.h"
#include "core/PageAssembly.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: WriteInPagePages <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  valedix::TPageInputs inputs;
  inputs.DialogText = "Wait!\r\nHalf price today";
  inputs.SalesPageTitle = "Offer";
  // A title to hand the pointer's events to, and a body several screens tall.
  inputs.SalesPageMemo =
      "<h1 id=\"Target\">Half price today</h1>\r\n" + valedix::bench::SalesPageBody(64 * 1024, 0);
  inputs.CopyOfStep2Html = valedix::BuildSamePagePreview(inputs);
  for (const bool armed : {false, true}) {
    inputs.InPageMessage = armed;
    const auto file = folder / (armed ? "armed.htm" : "without.htm");
    std::ofstream out(file, std::ios::binary);
    out << valedix::BuildPage(inputs);
    if (!out.flush()) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
