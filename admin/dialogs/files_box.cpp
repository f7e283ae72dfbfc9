/*
 * Builds one indented line for each name, puts the list in place of the string's first %s and
 * shows the result with a beep. Replacing instead of formatting keeps a percent sign in a name as
 * plain text.
 */
#include "admin/dialogs/files_box.h"

#include "admin/dialogs/admin_dialog_resources.h"

void ShowFilesNotDoneBox(CWnd* owner, UINT stringId, const char* caption, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += "\t" + name + "\r\n";
    char format[256] = "";
    ::LoadString(AdminDialogResources(), stringId, format, sizeof format);
    std::string text = format;
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, list);
    ::MessageBeep(MB_ICONEXCLAMATION);
    ::MessageBox(owner ? owner->m_hWnd : HWND(), text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}
