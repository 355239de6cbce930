// Started by the shell in WindowsPlatformTest, with no arguments as a web address would be:
// writes how it was asked to show its window (whether a show command was set, and which) to
// <its own path>.shown, so the test sees what a browser started the same way is told.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return 1;
  FILE* out = _wfopen((std::wstring(self, length) + L".shown").c_str(), L"w");
  if (!out) return 1;
  std::fprintf(out, "%d %d", (startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0,
               int(startup.wShowWindow));
  std::fclose(out);
  return 0;
}
