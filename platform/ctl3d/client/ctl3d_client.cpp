#include "ctl3d/ctl3d_client.h"

#include "win/library.h"
#include "win/resources.h"
#include "win/windows.h"

namespace ctl3d {
namespace {

constexpr char kLibraryName[] = "CTL3DV2.DLL";
constexpr WORD kSubclassDialog = 2;
constexpr WORD kRegister = 12;
constexpr WORD kUnregister = 13;
constexpr WORD kAutoSubclass = 16;
constexpr WORD kControlColour = 18;
constexpr DWORD kAllControls = 0xFFFF;

HINSTANCE g_library;

// The library's entry point, or null when the library is not installed.
FARPROC Entry(WORD ordinal) {
    if (!g_library) {
        if (layer::LibraryFileFor(kLibraryName).empty()) return nullptr;
        const UINT mode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
        const HINSTANCE loaded = LoadLibrary(kLibraryName);
        SetErrorMode(mode);
        if (loaded.value() <= HINSTANCE_ERROR.value()) return nullptr;
        g_library = loaded;
    }
    return GetProcAddress(g_library, MAKEINTRESOURCE(ordinal));
}

template <typename Result, typename... Args>
Result Call(WORD ordinal, Result absent, Args... args) {
    using Proc = Result (*)(Args...);
    auto proc = reinterpret_cast<Proc>(Entry(ordinal));
    return proc != nullptr ? proc(args...) : absent;
}

}  // namespace

BOOL Register(HINSTANCE instance) { return Call<BOOL>(kRegister, FALSE, instance); }
BOOL AutoSubclass(HINSTANCE instance) { return Call<BOOL>(kAutoSubclass, FALSE, instance); }

BOOL Unregister(HINSTANCE instance) {
    if (!g_library) return FALSE;
    const BOOL done = Call<BOOL>(kUnregister, FALSE, instance);
    FreeLibrary(g_library);
    g_library = HINSTANCE();
    return done;
}

BOOL SubclassDialog(HWND dialog) { return Call<BOOL>(kSubclassDialog, FALSE, dialog, kAllControls); }

HBRUSH ControlColour(UINT message, WPARAM wParam, LPARAM lParam) {
    return Call<HBRUSH>(kControlColour, HBRUSH(), message, wParam, lParam);
}

}  // namespace ctl3d
