// Writes random pages for the script check in node and Chromium (script-property.test.js): for
// each case the typed dialog text, the sales page title (which tells where the script starts in a
// page in the templates' frame), the page, the page's encoding ("windows-1252" or "utf-8"),
// whether it has the in-page message box ("1" or "0"), whether it is built in a frame of the
// sales page's own ("1" or "0"), and whether the page check finds anything wrong with it ("1";
// empty when it finds nothing).
//
//   WriteScriptCases <file> <count>
//
// File layout: "VXSC", then per case seven fields, each a 32-bit little-endian length and bytes.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "core/PageAssembly.h"
#include "core/PageCheck.h"
#include "tests/property/RandomInputs.h"

namespace {

void WriteField(std::ofstream& out, const std::string& bytes) {
  const auto size = static_cast<std::uint32_t>(bytes.size());
  const char length[4] = {static_cast<char>(size), static_cast<char>(size >> 8),
                          static_cast<char>(size >> 16), static_cast<char>(size >> 24)};
  out.write(length, 4);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: WriteScriptCases <file> <count>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << "VXSC";
  std::mt19937_64 random(valedix::test::kPropertySeed);
  for (int i = 0, count = std::stoi(argv[2]); i < count; ++i) {
    const valedix::TPageInputs inputs = valedix::test::RandomPageInputs(random);
    const valedix::TBuiltPage page = valedix::BuildPageWithParts(inputs, valedix::LoadTemplate);
    WriteField(out, inputs.DialogText);
    WriteField(out, inputs.SalesPageTitle);
    WriteField(out, page.text);
    WriteField(out, inputs.Encoding == valedix::TTextEncoding::Utf8 ? "utf-8" : "windows-1252");
    WriteField(out, inputs.InPageMessage ? "1" : "0");
    WriteField(out, inputs.SalesPageHead.empty() ? "0" : "1");
    WriteField(out, valedix::CheckPage(page) ? "1" : "");
  }
  if (!out.flush()) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
