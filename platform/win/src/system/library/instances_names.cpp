// Modules by name: the base name of a system file name, and GetModuleHandle's match of a name
// against the loaded object files ("MAPI.DLL" is the file libmapi.so, or a file named MAPI.DLL).
#include <strings.h>

#include "system/library/instances.h"
#include "win/library.h"

namespace layer::instances {
namespace {

bool EndsWithNoCase(const std::string& text, const char* ending) {
    std::size_t length = std::char_traits<char>::length(ending);
    return text.size() > length && strcasecmp(text.c_str() + text.size() - length, ending) == 0;
}

// The module name of an object file: "libmapi.so" and "libmapi.so.1" are "mapi", "CONTROLS.DLL"
// is "CONTROLS", a program's file is its name.
std::string ModuleNameOf(const std::string& fileName) {
    std::size_t so = fileName.find(".so");
    bool sharedObject = so != std::string::npos &&
                        (so + 3 == fileName.size() || fileName[so + 3] == '.');
    if (sharedObject && fileName.rfind("lib", 0) == 0) return fileName.substr(3, so - 3);
    return WithoutSystemExtension(fileName);
}

bool NameMatches(const std::string& baseName, const Module& module) {
    std::string fileName = BaseName(module.path.c_str());
    return strcasecmp(baseName.c_str(), fileName.c_str()) == 0 ||
           strcasecmp(WithoutSystemExtension(baseName).c_str(), ModuleNameOf(fileName).c_str()) == 0;
}

}  // namespace

std::string BaseName(const char* systemName) {
    std::string name = systemName;
    std::size_t cut = name.find_last_of("\\/:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string WithoutSystemExtension(const std::string& baseName) {
    if (EndsWithNoCase(baseName, ".dll") || EndsWithNoCase(baseName, ".exe")) {
        return baseName.substr(0, baseName.size() - 4);
    }
    return baseName;
}

}  // namespace layer::instances

HMODULE WINAPI GetModuleHandle(LPCSTR moduleName) {
    using namespace layer::instances;
    if (moduleName == nullptr) return OfMap(ProgramMap());
    std::string baseName = BaseName(moduleName);
    if (baseName.empty()) return NULL;
    for (const link_map* map = ProgramMap(); map != nullptr; map = map->l_next) {
        HINSTANCE instance = OfMap(map);
        if (NameMatches(baseName, *Find(instance))) return instance;
    }
    return NULL;
}
