; SPDX-License-Identifier: MIT
; The setup program dentaku-<version>-setup.exe, built by Debian's makensis
; (cmake/windows-artefacts.cmake passes the defines below). It installs for
; the user who runs it, with no administrator's rights: the two programs, the
; licence and the notices under %LOCALAPPDATA%\Programs\dentaku, a shortcut in
; the user's Start menu and an entry in Settings > Apps (the user's own
; Uninstall key). "/S" installs, and its uninstaller uninstalls, silently.
; The uninstaller removes what this put there, by name, and nothing else: a
; file the user left in the folder stays, and so does the folder with it.
;
; Defines: VERSION (1.0.0), STAGE (the folder holding dentaku.exe,
; dentaku-keys.exe, LICENSE and THIRD-PARTY-NOTICES.txt), ICON (dentaku.ico),
; OUTFILE (the setup program to write).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; The files' times are not stored, so that the same files make the same setup
; program (they get the time they are installed).
SetDateSave off
ManifestDPIAware true
ManifestSupportedOS all

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Dentaku"
!define PUBLISHER "The dentaku authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\dentaku"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; The folder Windows gives a user's own programs (FOLDERID_UserProgramFiles);
; an installation already there is installed over.
InstallDir "$LOCALAPPDATA\Programs\dentaku"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "dentaku"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "dentaku ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) The dentaku authors. MIT License."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\dentaku.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages speak the user's language where it is Japanese, English elsewhere.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString ShortcutComment ${LANG_ENGLISH} "A small calculator with a Japanese face"
LangString ShortcutComment ${LANG_JAPANESE} "ユーモアのある小さな電卓"

Section
  SetOutPath "$INSTDIR"
  File "${STAGE}/dentaku.exe"
  File "${STAGE}/dentaku-keys.exe"
  File "/oname=LICENSE.txt" "${STAGE}/LICENSE"
  File "${STAGE}/THIRD-PARTY-NOTICES.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\dentaku.exe" "" "$INSTDIR\dentaku.exe" 0 \
      SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dentaku.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\dentaku.exe"
  Delete "$INSTDIR\dentaku-keys.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: what the user put there stays.
  RMDir "$INSTDIR"
  ; The folder of the user's programs, if this made it and nothing else uses it.
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ${If} $0 == 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Function .onInit
  ; Whether the folder of the user's programs is there before this runs.
  ${IfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
    StrCpy $R9 1
  ${EndIf}
FunctionEnd

Function .onInstSuccess
  ${If} $R9 == 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder" 1
  ${EndIf}
FunctionEnd
