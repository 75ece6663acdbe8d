; SPDX-License-Identifier: GPL-3.0-or-later
; Runbolt's Windows installer, made by makensis through packaging/windows/make-installer.sh.
; Per user and without administrator rights: into %LOCALAPPDATA%\Programs\Runbolt unless another folder is chosen,
; a Start-menu shortcut, and an entry in Apps & features under HKCU. /S installs and uninstalls silently (/D=FOLDER
; picks the folder then). A newer version installs over an older one in its folder. The uninstaller removes exactly
; the files the installer put there and never touches the groups in HKCU\Software\PLW.
; Defined by make-installer.sh: VERSION, SOURCE_DIR, OUTFILE, FILES_NSH, UNFILES_NSH, ESTIMATED_SIZE_KB, and from
; the build's defines file PUBLISHER, COPYRIGHT, ICON and FINISH_BITMAP.

; A 64-bit installer for a 64-bit program: it runs where Runbolt runs, and needs no 32-bit layer (Wine's included).
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Runbolt"

Name "Runbolt"
OutFile "${OUTFILE}"
!define DEFAULT_DIR "$LOCALAPPDATA\Programs\Runbolt"
InstallDir "${DEFAULT_DIR}"
BrandingText "Runbolt ${VERSION}"

!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
; The finish page shows Runbolt's icon art (cmake/WindowsQtBuild.cmake draws the bitmap from it).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${FINISH_BITMAP}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LICENSEPAGE_TEXT_TOP "Runbolt is free software under the GNU General Public License, version 3 or later."
!define MUI_LICENSEPAGE_BUTTON "&Next >"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "The licence asks nothing of you for using Runbolt; it sets the terms for passing it on."
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\runbolt.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Runbolt"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Runbolt"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Runbolt ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

; A running Runbolt holds its files open, and Windows replaces or deletes none of them then: the user closes it
; first. A silent run gives up at once (status 2) and changes nothing.
!macro RUNBOLT_NOT_RUNNING UN
Function ${UN}RunboltNotRunning
    retry:
    System::Call 'user32::FindWindowW(p 0, w "RBT............Groups") p .r0'
    ${If} $0 P<> 0
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Runbolt is running. Close it, then press Retry." \
            /SD IDCANCEL IDRETRY retry
        Abort
    ${EndIf}
FunctionEnd
!macroend
!insertmacro RUNBOLT_NOT_RUNNING ""
!insertmacro RUNBOLT_NOT_RUNNING "un."
Function .onInit
    Call RunboltNotRunning
    ; An installed Runbolt's folder is the one offered, so an upgrade goes where the last version is, unless /D named
    ; another. Read here rather than by InstallDirRegKey, which gives it with a trailing backslash.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $INSTDIR == "${DEFAULT_DIR}"
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd
Function un.onInit
    Call un.RunboltNotRunning
FunctionEnd

Section "Runbolt"
    SetShellVarContext current
    ; The version already installed takes its own files away first, so that none it had and this one lacks stays.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        DetailPrint "Removing the installed version from $0"
        ; _?= runs it in place and waits for it; it cannot delete itself then.
        ExecWait '"$0\uninstall.exe" /S _?=$0'
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}

    !include "${FILES_NSH}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Runbolt.lnk" "$INSTDIR\runbolt.exe" "" "$INSTDIR\runbolt.exe" 0 SW_SHOWNORMAL "" \
        "Keep named groups of programs"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Runbolt"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\runbolt.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE_KB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Runbolt.lnk"
    ; Only the files this version installed, and each folder only once it is empty: a folder chosen for Runbolt
    ; may hold other things, and HKCU\Software\PLW (the groups) is never touched.
    !include "${UNFILES_NSH}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
