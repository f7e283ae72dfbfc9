/*
 * Forwards four calls to CTL3DV2 by ordinal. Each wrapper gives Call its ordinal and the result to
 * return when there is no entry point; Call asks Entry for the address, and Entry loads the
 * library on first need.
 */
#include "mailmodule/host_interface/three_d_look.h"

#include "win/library.h"
#include "win/resources.h"

namespace crvmail::three_d {
namespace {

constexpr WORD kRegister = 12;
constexpr WORD kUnregister = 13;
constexpr WORD kSubclassDialog = 2;
constexpr WORD kControlColour = 18;
constexpr DWORD kAllControls = 0xFFFF;

// The library's entry point, or null when the library is not installed.
FARPROC Entry(WORD ordinal) {
    // Set only after a successful load and then kept, so a failed attempt is tried again at the
    // next call.
    static HINSTANCE library;
    if (!library) {
        if (layer::LibraryFileFor("CTL3DV2.DLL").empty()) return nullptr;
        // Keeps the system from showing a file error box during the load; the former mode is put
        // back straight after.
        const UINT mode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
        HINSTANCE loaded = LoadLibrary("CTL3DV2.DLL");
        SetErrorMode(mode);
        // Values up to HINSTANCE_ERROR are error codes, not handles.
        if (loaded.value() <= HINSTANCE_ERROR.value()) return nullptr;
        library = loaded;
    }
    return GetProcAddress(library, MAKEINTRESOURCE(ordinal));
}

// The function pointer's type is deduced from the arguments, so each must already have the exact
// type the library expects.
template <typename Result, typename... Args>
Result Call(WORD ordinal, Result absent, Args... args) {
    using Proc = Result (*)(Args...);
    auto proc = reinterpret_cast<Proc>(Entry(ordinal));
    return proc != nullptr ? proc(args...) : absent;
}

}  // namespace

void Register(HINSTANCE instance) { Call<BOOL>(kRegister, FALSE, instance); }
void Unregister(HINSTANCE instance) { Call<BOOL>(kUnregister, FALSE, instance); }
void SubclassDialog(HWND dialog) { Call<BOOL>(kSubclassDialog, FALSE, dialog, kAllControls); }
HBRUSH ControlColour(UINT message, WPARAM wParam, LPARAM lParam) {
    return Call<HBRUSH>(kControlColour, HBRUSH(), message, wParam, lParam);
}

}  // namespace crvmail::three_d
