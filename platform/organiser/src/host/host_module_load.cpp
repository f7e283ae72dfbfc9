// Loading a module: binding its exports and the first questions the host asks it.
#include "host_module.h"

#include "win/layer.h"
#include "win/library.h"
#include "win/menus.h"
#include "win/resources.h"

namespace corvan {
namespace {

template <typename Proc>
void Bind(HINSTANCE library, const char* name, Proc& proc, std::string& missing) {
    proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
    if (proc == nullptr) missing += (missing.empty() ? "" : ", ") + std::string(name);
}

std::string LoadFailure(HINSTANCE result) {
    if (result == HINSTANCE::FromValue(2)) return "no library file for it in " + layer::LibraryDirectory();
    return "the library cannot be loaded (code " + std::to_string(result.value()) + ")";
}

}  // namespace

std::string BindModuleExports(HINSTANCE library, ModuleExports& e) {
    std::string missing;
    Bind(library, "GETCOMPATIBILITYVERSION", e.getCompatibilityVersion, missing);
    Bind(library, "OPENMODULE", e.openModule, missing);
    Bind(library, "CLOSEMODULE", e.closeModule, missing);
    Bind(library, "CREATEMODULEWINDOW", e.createModuleWindow, missing);
    Bind(library, "GETMODULEINFO", e.getModuleInfo, missing);
    Bind(library, "GETMENUITEMSTRING", e.getMenuItemString, missing);
    Bind(library, "GETMENUTITLESTRING", e.getMenuTitleString, missing);
    Bind(library, "GETICONHANDLE", e.getIconHandle, missing);
    Bind(library, "GETMENUHANDLE", e.getMenuHandle, missing);
    Bind(library, "PROCESSMENUITEMHELP", e.processMenuItemHelp, missing);
    for (const char* name : kModuleNotificationNames) {
        e.notify = reinterpret_cast<NOTIFYPROC_PROC>(GetProcAddress(library, name));
        if (e.notify != nullptr) break;
    }
    if (e.notify == nullptr) missing += (missing.empty() ? "" : ", ") + std::string("MODULENOTIFICATIONPROC or NOTIFYPROC");
    return missing;
}

bool LoadHostModule(int number, const std::string& libraryName, HINSTANCE hostInstance, HostModule& module,
                    std::string& error) {
    module = HostModule{};
    module.number = number;
    module.libraryName = libraryName;
    module.params.windowNumber = static_cast<SHORT>(number);
    HINSTANCE library = LoadLibrary(libraryName.c_str());
    if (library.value() <= HINSTANCE_ERROR.value()) {
        error = LoadFailure(library);
        return false;
    }
    module.instance = library;
    if (std::string missing = BindModuleExports(library, module.exports); !missing.empty()) {
        error = "the library lacks the exports " + missing;
    } else if (SHORT version = module.exports.getCompatibilityVersion(&module.params);
               version != MODULE_INTERFACE_VERSION) {
        error = "its interface version is " + std::to_string(version) + ", this organiser needs " +
                std::to_string(MODULE_INTERFACE_VERSION);
    }
    if (!error.empty()) {
        FreeLibrary(library);
        module.instance = HINSTANCE();
        return false;
    }
    char title[80] = "";
    char name[80] = "";
    module.exports.getModuleInfo(&module.params, title, sizeof title, name, sizeof name);
    title[sizeof title - 1] = name[sizeof name - 1] = '\0';
    module.title = title;
    module.name = name;
    module.menu = module.exports.getMenuHandle(&module.params);
    RefreshModuleIcon(module, hostInstance);
    return true;
}

void RefreshModuleIcon(HostModule& module, HINSTANCE hostInstance) {
    HICON icon = module.exports.getIconHandle(&module.params, hostInstance, module.window ? 1 : 0);
    if (module.icon && module.icon != icon) DestroyIcon(module.icon);
    module.icon = icon;
}

void UnloadHostModule(HostModule& module) {
    if (module.menu && IsMenu(module.menu)) DestroyMenu(module.menu);
    if (module.icon) DestroyIcon(module.icon);
    module.menu = HMENU();
    module.icon = HICON();
    if (module.instance) FreeLibrary(module.instance);
    module.instance = HINSTANCE();
}

}  // namespace corvan
