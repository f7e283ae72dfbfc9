#include "admin/app/three_d_controls.h"

namespace {

constexpr char kLibraryName[] = "CTL3DV2.DLL";
constexpr WORD kSubclassDialog = 2;
constexpr WORD kRegister = 12;
constexpr WORD kUnregister = 13;
constexpr WORD kAutoSubclass = 16;
constexpr DWORD kAllControls = 0xFFFF;

HINSTANCE g_library;

template <typename... Args>
void Call(WORD ordinal, Args... args) {
    if (!g_library) return;
    using Proc = BOOL (*)(Args...);
    if (auto proc = reinterpret_cast<Proc>(::GetProcAddress(g_library, MAKEINTRESOURCE(ordinal)))) proc(args...);
}

}  // namespace

void RegisterThreeDControls(HINSTANCE instance) {
    if (!g_library) {
        const UINT mode = ::SetErrorMode(SEM_NOOPENFILEERRORBOX);
        const HINSTANCE loaded = ::LoadLibrary(kLibraryName);
        ::SetErrorMode(mode);
        if (loaded.value() <= HINSTANCE_ERROR.value()) return;
        g_library = loaded;
    }
    Call(kRegister, instance);
    Call(kAutoSubclass, instance);
}

void UnregisterThreeDControls(HINSTANCE instance) {
    if (!g_library) return;
    Call(kUnregister, instance);
    ::FreeLibrary(g_library);
    g_library = HINSTANCE();
}

void SubclassThreeDControls(HWND window) { Call(kSubclassDialog, window, kAllControls); }
