; The Windows installer of Sorbix, made by scripts/package-windows with NSIS's makensis:
;   makensis -DVERSION=1.03 -DSTAGE=<folder of the portable program> -DFILES=<files.nsh>
;            -DICON=<sorbix.ico> -DSIZE_KB=<size of STAGE> -DOUTFILE=<setup.exe> sorbix.nsi
; FILES names every file of STAGE in two macros, so that the uninstaller removes exactly what
; the installer put down and never a folder's other content.
; Installs for all users into Program Files, with a Start-menu shortcut and an entry in
; "Programs and Features"; /S installs and uninstalls without a question.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "${FILES}"

!define PRODUCT "Sorbix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

; The version information in English, and in Russian for a Russian Windows.
VIProductVersion "${VERSION}.0.0"
!macro VersionInformation LANGUAGE DESCRIPTION
    VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "${PRODUCT}"
    VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANGUAGE} "LegalCopyright" "${PRODUCT} developers"
!macroend
!insertmacro VersionInformation 1033 "${PRODUCT} setup"
!insertmacro VersionInformation 1049 "Установка программы ${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The finish page offers no "start the program now": started from here the program would run
; elevated, as the installer does, and Windows refuses drag and drop from an unelevated Explorer
; into an elevated window, so a dropped data file would silently do nothing in that session.
; Starting it unelevated needs a plugin that Debian's nsis lacks (ShellExecAsUser, UAC), or
; handing it to Explorer, which is undocumented and, when an administrator elevated a standard
; user's installer, starts it under the administrator's account or not at all. The Start menu
; starts it as the user.
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's display language where it is Russian, English otherwise: the
; first language named is the one taken when none matches.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
LangString FinishText ${LANG_ENGLISH} "${PRODUCT} has been installed on this computer.$\r$\n$\r$\nStart it from the Start menu."
LangString FinishText ${LANG_RUSSIAN} "Программа ${PRODUCT} установлена на этот компьютер.$\r$\n$\r$\nЗапускайте ее из меню «Пуск»."

Section "${PRODUCT}"
    SetRegView 64
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\sorbix.exe" "" "$INSTDIR\sorbix.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sorbix.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
