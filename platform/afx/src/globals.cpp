// The library's global functions.
#include "afx/globals.h"

#include <cstdio>
#include <set>
#include <string>

#include "afx/app.h"
#include "afx/wnd.h"
#include "module_state.h"
#include "win/library.h"
#include "win/resources.h"

using afx_internal::State;

CWinApp* AfxGetApp() { return State().app; }

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    static const HINSTANCE instance = layer::InstanceOfAddress(&State());
    return instance;
}

HINSTANCE AfxGetResourceHandle() {
    HINSTANCE set = State().resourceHandle;
    return set ? set : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) { State().resourceHandle = hInstResource; }

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
    CWinApp* app = AfxGetApp();
    HWND owner = ::GetActiveWindow();
    if (!owner && AfxGetMainWnd() != nullptr) owner = AfxGetMainWnd()->m_hWnd;
    return ::MessageBox(owner, lpszText, app ? app->GetAppName() : nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString prompt;
    prompt.LoadString(nIDPrompt);
    return AfxMessageBox(prompt, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

namespace {

void FormatString(CString& rString, UINT nIDS, const std::vector<std::string>& arguments) {
    const char* pattern = layer::FindString(AfxGetResourceHandle(), nIDS);
    rString = CString(layer::SubstituteArguments(pattern ? pattern : "", arguments));
}

}  // namespace

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1) {
    FormatString(rString, nIDS, {lpsz1 ? lpsz1 : ""});
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2) {
    FormatString(rString, nIDS, {lpsz1 ? lpsz1 : "", lpsz2 ? lpsz2 : ""});
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // One name per module and set of attributes; the names live as long as the module.
    static std::set<std::string> names;
    HINSTANCE instance = AfxGetInstanceHandle();
    char name[64];
    std::snprintf(name, sizeof name, "Afx:%04X:%X:%04X:%04X:%04X", instance.value(), nClassStyle, hCursor.value(),
                  hbrBackground.value(), hIcon.value());
    LPCSTR kept = names.insert(name).first->c_str();
    WNDCLASS existing;
    if (::GetClassInfo(instance, kept, &existing)) return kept;
    WNDCLASS wc;
    wc.style = nClassStyle;
    wc.lpfnWndProc = &AfxWndProc;
    wc.hInstance = instance;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = kept;
    return ::RegisterClass(&wc) ? kept : nullptr;
}
