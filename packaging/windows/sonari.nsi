; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: per user (no administrator needed) or for all users,
; a Start-menu entry, start at log-on if chosen, and an uninstaller that
; leaves nothing of the program behind but, unless asked to, the user's
; settings. Installing over an earlier Sonari replaces it where it is.
;
;   makensis -DVERSION=1.7.1 -DSTAGE=<folder with sonari.exe and languages\>
;            -DOUTFILE=<installer.exe> sonari.nsi
;
; Switches beyond NSIS's own (/S, /D=folder): the installer's /CurrentUser
; and /AllUsers; the uninstaller's /REMOVESETTINGS, which removes the
; settings as the answer Yes to its question does (silent included).

; A 64-bit installer for a 64-bit program, which wine64 runs as well.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Sonari"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sonari"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; Sonari keeps its settings in a folder named after the program file
; (settings/ConfigFile.cpp) in the user's roaming application data folder.
!define SETTINGS_FOLDER "sonari"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
; An upgrade goes where the installed Sonari is.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include x64.nsh
!include WinVer.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} installer"
VIAddVersionKey "LegalCopyright" "Copyright 2026 The Sonari developers; GPL-3.0-or-later"

!define MUI_ICON "${STAGE}\sonari.ico"
!define MUI_UNICON "${STAGE}\sonari.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\sonari.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running Sonari holds the mutex "SonariMutex" and its files open. It is
; asked to close (taskkill without /f posts WM_CLOSE to its windows); if it
; does not, the user is asked to close it.
!macro CLOSE_SONARI un
Function ${un}CloseSonari
  StrCpy $R1 0
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "SonariMutex") p .r0'
    ${If} $0 == 0
      Return
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} $R1 == 0
      nsExec::Exec '"$SYSDIR\taskkill.exe" /im sonari.exe'
      Pop $R2
    ${ElseIf} $R1 >= 20
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Sonari is running. Please close it, then choose Retry." IDRETRY +2
      Abort
      StrCpy $R1 0
    ${EndIf}
    IntOp $R1 $R1 + 1
    Sleep 250
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_SONARI ""
!insertmacro CLOSE_SONARI "un."

Var CommandLineFolder

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "This version of Sonari needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  ; The C++ runtime's threads and the reading of the user's locale need calls
  ; that came with Windows Vista; on an older system sonari.exe would not start.
  ${IfNot} ${AtLeastWinVista}
    MessageBox MB_ICONSTOP "This version of Sonari needs Windows Vista or later." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  ; MULTIUSER_INIT sets the folder of the chosen mode; /D= says otherwise.
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
  Call KeepAutorunChoice
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  Call un.ReadSettingsSwitch
FunctionEnd

Section "Sonari" SectionProgram
  SectionIn RO
  Call CloseSonari
  Call RemovePreviousInstallations
  SetOutPath "$INSTDIR"
  File "${STAGE}\sonari.exe"
  SetOutPath "$INSTDIR\languages"
  File "${STAGE}\languages\*.mo"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\sonari.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Sonari developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\sonari.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The same value Sonari's own "autorun" option writes, path quoted.
Section "Start Sonari when I log on" SectionAutorun
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\sonari.exe"'
SectionEnd

; After the sections, whose numbers these use.
!addincludedir "${__FILEDIR__}"
!include previous.nsh
!include settings.nsh

Section "Uninstall"
  Call un.AskAboutSettings
  Call un.CloseSonari
  Delete "$INSTDIR\sonari.exe"
  Delete "$INSTDIR\languages\*.mo"
  RMDir "$INSTDIR\languages"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  DeleteRegKey HKCU "SOFTWARE\Quenti\Sonari"
  DeleteRegKey /ifempty HKCU "SOFTWARE\Quenti"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  Call un.RemoveSettingsIfAsked
SectionEnd
