// The test module: its application object, resources and one kind of window.
#include "afx_test_module.h"

#include "afx/afxwin.h"

namespace {

const layer::StringResource kStrings[] = {{kModuleTitleString, "Corvan Mail Windows Application"}};
const layer::ResourceTable kResources{.strings = kStrings};
const layer::ModuleResources resources{kResources};

CWinApp theApp;

class CModuleWnd : public CWnd {
protected:
    LRESULT OnPing(WPARAM wParam, LPARAM) { return kModulePingAnswer + static_cast<LRESULT>(wParam); }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CModuleWnd, CWnd)
    ON_MESSAGE(kModulePing, OnPing)
END_MESSAGE_MAP()

}  // namespace

CWinApp* AfxTestModuleApp() { return AfxGetApp(); }
HINSTANCE AfxTestModuleInstance() { return AfxGetInstanceHandle(); }
LPCSTR AfxTestModuleAppName() { return AfxGetApp()->GetAppName(); }

HWND AfxTestModuleCreateWindow(HWND parent) {
    auto* wnd = new CModuleWnd;
    if (!wnd->Create(nullptr, "module window", WS_VISIBLE, CRect(0, 0, 50, 50), CWnd::FromHandle(parent), 3)) {
        delete wnd;
        return HWND();
    }
    return wnd->m_hWnd;
}

BOOL AfxTestModuleHasPermanent(HWND hWnd) { return CWnd::FromHandlePermanent(hWnd) != nullptr; }
