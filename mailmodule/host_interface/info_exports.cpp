// What the host asks of the module to show it: its names, prompts, icon, menu and help.
#include <algorithm>
#include <cstring>

#include "afx/cstring.h"
#include "afx/globals.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/host_interface/mail_exports.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/host_interface/menu_tables.h"
#include "mailmodule/window/mail_window_link.h"
#include "win/mdi.h"
#include "win/windows.h"

namespace {

constexpr int kMailMenuPosition = 4;
constexpr int kHelpMenuPosition = 5;

// The text into the host's buffer, cut to its size and ended; nothing for a null buffer or a size
// of 0 or less.
void CopyToHost(const char* text, LPSTR buffer, SHORT size) {
    if (buffer == nullptr || size <= 0) return;
    const std::size_t count = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text, count);
    buffer[count] = '\0';
}

SHORT LoadStringToHost(UINT id, LPSTR buffer, SHORT size) {
    if (buffer == nullptr || size <= 0) return 0;
    return static_cast<SHORT>(LoadString(AfxGetResourceHandle(), id, buffer, size));
}

}  // namespace

HINSTANCE GETMODULEINFO(HOSTMODULEPARAMS*, LPSTR title, SHORT titleSize, LPSTR name, SHORT nameSize) {
    CopyToHost(kMailTitle, title, titleSize);
    CopyToHost(kMailTitle, name, nameSize);
    return AfxGetInstanceHandle();
}

SHORT GETMENUITEMSTRING(HOSTMODULEPARAMS*, UINT id, LPSTR buffer, SHORT size) {
    return LoadStringToHost(crvmail::PromptStringOf(id), buffer, size);
}

SHORT GETMENUTITLESTRING(HOSTMODULEPARAMS* params, HMENU popup, HMENU menuBar, LPSTR buffer, SHORT size) {
    // A maximized child puts its system menu first in the bar.
    const int shift = HIWORD(SendMessage(params->mdiClient, WM_MDIGETACTIVE, 0, 0));
    if (popup && popup == GetSubMenu(menuBar, kMailMenuPosition + shift))
        return LoadStringToHost(IDS_MAIL_MENU_TITLE, buffer, size);
    if (popup && popup == GetSubMenu(menuBar, kHelpMenuPosition + shift))
        return LoadStringToHost(IDS_HELP_MENU_TITLE, buffer, size);
    return 0;
}

HICON GETICONHANDLE(HOSTMODULEPARAMS*, HINSTANCE hostInstance, UINT state) {
    const bool newMail = MailApp().m_timer.m_bNewMail != 0;
    const char* name = state == 0 ? (newMail ? kIconNewMail : kIconPlain) : (newMail ? kIconOpenNewMail : kIconOpen);
    HICON loaded = LoadIcon(AfxGetResourceHandle(), name);
    HICON copy = CopyIcon(hostInstance, loaded);
    DestroyIcon(loaded);
    return copy;
}

HMENU GETMENUHANDLE(HOSTMODULEPARAMS*) { return LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAIL_MENU)); }

SHORT PROCESSMENUITEMHELP(HOSTMODULEPARAMS*, UINT id) {
    const ULONG_PTR context = crvmail::HelpContextOf(id);
    if (context == 0) return 0;
    if (HWND window = crvmail::MailWindowHandle()) ::WinHelp(window, kHelpFile, HELP_CONTEXT, context);
    return 1;
}
