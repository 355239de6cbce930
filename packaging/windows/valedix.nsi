; The Windows installer of Valedix, made by makensis on Debian (scripts/windows.sh):
;   makensis -DVERSION=<x.y> -DPUBLISHER=<name> -DCOPYRIGHT=<text> -DSIZE_KB=<installed size>
;            -DFILES=<folder with install-files.nsh and uninstall-files.nsh> -DICON=<.ico>
;            -DOUTPUT=<setup.exe> valedix.nsi
; It installs for the current user, without administrator rights, into the user's own programs
; folder; /S installs silently, and the uninstaller takes /S too.
; A 64-bit installer for the 64-bit program; Windows on x64 and on ARM64 run it.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define NAME "Valedix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

; The pages carry the program's name and picture, not the installer tool's.
BrandingText "${NAME} ${VERSION}"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${__FILEDIR__}\header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${__FILEDIR__}\header.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\wizard.bmp"
!define MUI_FINISHPAGE_RUN "$INSTDIR\valedix.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the language of the user's Windows when it is one of these, and English
; otherwise: the first is the one it falls back to. It asks no question about it, so the English
; pages stay as they were, and the uninstaller chooses the same way.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"
; MUI's own pages come translated; these are our words, in every one of those languages, and
; makensis stops when a language lacks one of them.
!pragma warning error 6040
!include "${__FILEDIR__}\languages.nsh"

Section "${NAME}" SectionProgram
  SectionIn RO
  SetShellVarContext current
  !include "${FILES}\install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; No compatibility flags on the shortcut: the manifest's per-monitor DPI awareness decides how
  ; the window is scaled.
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\valedix.exe" "" "$INSTDIR\valedix.exe" 0 \
    "" "" "$(ShortcutDescription)"

  ; What "Apps & features" lists, for this user only.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\valedix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section /o "$(DesktopSection)" SectionDesktop
  SetShellVarContext current
  CreateShortcut "$DESKTOP\${NAME}.lnk" "$INSTDIR\valedix.exe" "" "$INSTDIR\valedix.exe" 0 \
    "" "" "$(ShortcutDescription)"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "$(ProgramSectionText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} "$(DesktopSectionText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Only what the installer put there goes: a folder the user chose keeps anything else in it. So
; do the files the program made for itself: the preview it shows in the browser, its settings and
; the work it keeps between runs (ui/ProgramSettings.h, ui/BrowserPreview.cpp).
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$DESKTOP\${NAME}.lnk"
  !include "${FILES}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$LOCALAPPDATA\cache\valedix\preview.htm"
  RMDir "$LOCALAPPDATA\cache\valedix"
  RMDir "$LOCALAPPDATA\cache"
  Delete "$APPDATA\${NAME}\${NAME}.ini"
  Delete "$APPDATA\${NAME}\KeptWork.dat"
  RMDir "$APPDATA\${NAME}"
SectionEnd
