; SPDX-License-Identifier: GPL-3.0-or-later
; Installing over an earlier Sonari, of any version and in either mode.

; Each earlier installation is removed by its own uninstaller, which knows
; what its version put where, so no file of an older layout stays behind and
; one uninstall record is left: the one this installer writes. Run silently,
; uninstallers keep the user's settings. _?= runs the uninstaller in place,
; so ExecWait waits for it and not for a copy it starts elsewhere; the file
; itself is then ours to delete.
!macro REMOVE_INSTALLATION ROOT MODE
  ReadRegStr $1 ${ROOT} "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 != ""
    ${If} ${FileExists} "$1\uninstall.exe"
      DetailPrint "Removing the Sonari installed in $1"
      ExecWait '"$1\uninstall.exe" /${MODE} /S _?=$1'
      Delete "$1\uninstall.exe"
      RMDir "$1"
    ${Else}
      ; Its folder was deleted by hand: only the record is left.
      DeleteRegKey ${ROOT} "${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
!macroend

Function RemovePreviousInstallations
  !insertmacro REMOVE_INSTALLATION HKCU CurrentUser
  !insertmacro REMOVE_INSTALLATION HKLM AllUsers
  ; Only an administrator removes what was installed for all users.
  ${If} $MultiUser.InstallMode == CurrentUser
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 != ""
      MessageBox MB_ICONSTOP "Sonari is installed for all users in $1. Please uninstall it there first, as an administrator." /SD IDOK
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

; On an upgrade, "Start Sonari when I log on" starts as the user left it:
; Sonari's own option adds or removes the Run value, and the earlier
; uninstaller removes it in any case.
Function KeepAutorunChoice
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} "$0$1" != ""
    ReadRegStr $2 HKCU "${RUN_KEY}" "${PRODUCT}"
    ${If} $2 == ""
      !insertmacro UnselectSection ${SectionAutorun}
    ${EndIf}
  ${EndIf}
FunctionEnd
