// One module as the host holds it: its library, its bound exports, the record the host passes to
// them, and what the host keeps of the module's answers.
#pragma once

#include <string>

#include "host/module_contract.h"

namespace corvan {

struct ModuleExports {
    GETCOMPATIBILITYVERSION_PROC getCompatibilityVersion = nullptr;
    OPENMODULE_PROC openModule = nullptr;
    CLOSEMODULE_PROC closeModule = nullptr;
    CREATEMODULEWINDOW_PROC createModuleWindow = nullptr;
    GETMODULEINFO_PROC getModuleInfo = nullptr;
    GETMENUITEMSTRING_PROC getMenuItemString = nullptr;
    GETMENUTITLESTRING_PROC getMenuTitleString = nullptr;
    NOTIFYPROC_PROC notify = nullptr;
    GETICONHANDLE_PROC getIconHandle = nullptr;
    GETMENUHANDLE_PROC getMenuHandle = nullptr;
    PROCESSMENUITEMHELP_PROC processMenuItemHelp = nullptr;
};

struct HostModule {
    int number = 0;              // k of [SDKModules] "Module#k", also the host's window number
    std::string libraryName;     // as the settings name it
    HINSTANCE instance;          // the loaded library
    ModuleExports exports;
    HOSTMODULEPARAMS params{};   // passed to every export of this module
    bool opened = false;         // OPENMODULE was called and CLOSEMODULE not yet
    std::string title;           // GETMODULEINFO's title and name
    std::string name;
    HMENU menu;                  // GETMENUHANDLE's menu bar; the host owns it
    HICON icon;                  // GETICONHANDLE's copy; the host owns it
    HWND button;                 // the host window showing the icon
    HWND window;                 // the open module window, NULL while none is open
};

// Binds the eleven exports by name (the notification procedure under either of its names).
// Empty when all were found, else the names that are missing.
std::string BindModuleExports(HINSTANCE library, ModuleExports& exports);

// Loads the library and asks it the questions of loading, in this order: its interface version
// (anything but the host's version is refused), its title and name, its menu bar and its icon.
// On failure the library is unloaded again and error says why.
bool LoadHostModule(int number, const std::string& libraryName, HINSTANCE hostInstance, HostModule& module,
                    std::string& error);

// Asks the module for its icon again (state 1 while its window is open, 0 otherwise) and keeps
// the new copy, destroying the old one.
void RefreshModuleIcon(HostModule& module, HINSTANCE hostInstance);

// Gives back what the host holds of the module (menu, icon) and unloads the library.
void UnloadHostModule(HostModule& module);

}  // namespace corvan
