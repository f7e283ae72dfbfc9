// CTL3DV2: programs and modules register their instance; the controls of their dialogs get the
// three-dimensional look, one dialog at a time (ordinal 2) or every dialog made from then on
// (automatic subclassing, ordinal 16); ordinal 18 gives the grey colours of that look to
// WM_CTLCOLOR. Unregistering the last instance ends the automatic subclassing.
#include <algorithm>
#include <vector>

#include "win/library.h"
#include "win/three_d_look.h"
#include "win/windows.h"

namespace {

struct Registered {
    HINSTANCE instance;
    bool automatic = false;
};

std::vector<Registered>& Instances() {
    static std::vector<Registered> instances;
    return instances;
}

layer::DialogCreatedHook g_previousHook = nullptr;
bool g_hooked = false;

Registered* Find(HINSTANCE instance) {
    auto& all = Instances();
    auto it = std::find_if(all.begin(), all.end(), [instance](const Registered& r) { return r.instance == instance; });
    return it == all.end() ? nullptr : &*it;
}

HINSTANCE InstanceOf(HWND window) { return HINSTANCE::FromValue(static_cast<WORD>(GetWindowLong(window, GWL_HINSTANCE))); }

// Every control inside the window, a combo box's own edit and list included.
void MarkControls(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        layer::SetThreeDLook(child, true);
        MarkControls(child);
    }
}

void OnDialogCreated(HWND dialog) {
    if (const Registered* r = Find(InstanceOf(dialog)); r != nullptr && r->automatic) MarkControls(dialog);
    if (g_previousHook != nullptr) g_previousHook(dialog);
}

void Unhook() {
    if (!g_hooked) return;
    layer::SetDialogCreatedHook(g_previousHook);
    g_previousHook = nullptr;
    g_hooked = false;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) BOOL Ctl3dRegister(HINSTANCE instance) {
    if (!instance) return FALSE;
    if (Find(instance) == nullptr) Instances().push_back({instance});
    return TRUE;
}

__attribute__((visibility("default"))) BOOL Ctl3dUnregister(HINSTANCE instance) {
    auto& all = Instances();
    all.erase(std::remove_if(all.begin(), all.end(), [instance](const Registered& r) { return r.instance == instance; }),
              all.end());
    if (std::none_of(all.begin(), all.end(), [](const Registered& r) { return r.automatic; })) Unhook();
    return TRUE;
}

// Only a registered instance gets its dialogs subclassed.
__attribute__((visibility("default"))) BOOL Ctl3dAutoSubclass(HINSTANCE instance) {
    Registered* r = Find(instance);
    if (r == nullptr) return FALSE;
    r->automatic = true;
    if (!g_hooked) {
        g_previousHook = layer::SetDialogCreatedHook(OnDialogCreated);
        g_hooked = true;
    }
    return TRUE;
}

// The flags choose control types; every type the system has is given the look.
__attribute__((visibility("default"))) BOOL Ctl3dSubclassDlgEx(HWND dialog, DWORD) {
    if (!IsWindow(dialog) || Find(InstanceOf(dialog)) == nullptr) return FALSE;
    MarkControls(dialog);
    return TRUE;
}

// Edits and lists keep the window colour; every other control and the dialog stand on the grey
// of the button face.
__attribute__((visibility("default"))) HBRUSH Ctl3dCtlColorEx(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CTLCOLOR) return HBRUSH();
    const HDC dc = HDC::FromValue(static_cast<WORD>(wParam));
    const int type = HIWORD(lParam);
    const int colour = (type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX) ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(colour));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(colour);
}

}  // extern "C"

LAYER_ORDINAL_TABLE(ctl3dv2, {2, "Ctl3dSubclassDlgEx"}, {12, "Ctl3dRegister"}, {13, "Ctl3dUnregister"},
                    {16, "Ctl3dAutoSubclass"}, {18, "Ctl3dCtlColorEx"});
