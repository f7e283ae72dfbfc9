// The test module's ids and its shared state.
#pragma once

#include "host/module_contract.h"
#include "win/windows.h"

namespace testmod {

constexpr WORD kMenuId = 142;
constexpr WORD kIconClosed = 140;
constexpr WORD kIconOpen = 141;
constexpr WORD kSettingsDialog = 300;
constexpr int kNameField = 101;
constexpr int kRememberBox = 102;

// The module's own commands.
constexpr UINT kSayHello = 2001;        // status text "Hello from the test module"
constexpr UINT kAskQuestion = 2002;     // a Yes/No box, then the answer as the status text
constexpr UINT kOpenSettings = 2003;    // dialog 300, then "Name: ..." as the status text
constexpr UINT kGreyedCommand = 2004;   // greyed by MM_UPDATEMENUSTATE
constexpr UINT kChangeIcon = 2005;      // sends HM_MODULEICONCHANGED
constexpr UINT kTitlePromptString = 3000;

struct ModuleState {
    HWND frame;
    HWND mdiClient;
    SHORT database = 0;
    SHORT windowNumber = 0;
    HWND window;
    HINSTANCE instance;
};
ModuleState& State();

// Writes "testmod: " and the formatted text to the layer's debug output.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The module window: its class is registered on first use (a layer reset forgets classes).
HWND CreateModuleWindow(const HOSTMODULEPARAMS& params);

}  // namespace testmod
