; SPDX-License-Identifier: GPL-3.0-or-later
; Whether the uninstaller removes the user's settings as well. No, the
; default, keeps them, and so do a silent uninstall and an upgrade, which runs
; the earlier uninstaller silently; /REMOVESETTINGS answers Yes beforehand.

Var RemoveSettings

Function un.ReadSettingsSwitch
  StrCpy $RemoveSettings 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

Function un.AskAboutSettings
  ${If} $RemoveSettings == 0
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Remove your Sonari settings as well?$\r$\n$\r$\nChoose No to keep them for a later installation." \
      /SD IDNO IDNO +2
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

; Last, once Sonari has closed and cannot write them again. The settings are
; the user's own, in whichever mode the program was installed.
Function un.RemoveSettingsIfAsked
  ${If} $RemoveSettings == 1
    SetShellVarContext current
    ${If} $APPDATA != ""
      RMDir /r "$APPDATA\${SETTINGS_FOLDER}"
    ${EndIf}
    ${If} $MultiUser.InstallMode == AllUsers
      SetShellVarContext all
    ${EndIf}
  ${EndIf}
FunctionEnd
