// Binding entry points of a module by name or by ordinal, and procedure instances.
#include <dlfcn.h>

#include <cctype>
#include <string>

#include "system/library/instances.h"
#include "win/library.h"

namespace {

// A symbol that the module itself defines. The loader's lookup also searches the module's
// dependencies (and, for the program, everything loaded globally), so the owner is checked.
void* OwnSymbol(const layer::instances::Module& module, const char* name) {
    bool program = module.map == layer::instances::ProgramMap();
    void* handle = module.loadHandle;
    void* temporary = nullptr;
    if (handle == nullptr) {
        temporary = dlopen(program ? nullptr : module.loaderName.c_str(), RTLD_NOW | RTLD_NOLOAD);
        handle = temporary;
    }
    if (handle == nullptr) return nullptr;
    void* symbol = dlsym(handle, name);
    if (temporary != nullptr) dlclose(temporary);  // the module stays loaded by whoever loaded it
    Dl_info info{};
    link_map* owner = nullptr;
    if (symbol == nullptr ||
        dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 ||
        owner != module.map) {
        return nullptr;
    }
    return symbol;
}

// The name that the module's ordinal table gives an ordinal; null when it has none.
const char* NameOfOrdinal(const layer::instances::Module& module, WORD ordinal) {
    std::string symbol = layer::OrdinalTableSymbol(module.path);
    const auto* table = static_cast<const OrdinalEntry*>(OwnSymbol(module, symbol.c_str()));
    if (table == nullptr || ordinal == 0) return nullptr;
    for (; table->name != nullptr; ++table) {
        if (table->ordinal == ordinal) return table->name;
    }
    return nullptr;
}

}  // namespace

std::string layer::OrdinalTableSymbol(const std::string& modulePath) {
    std::string name = modulePath.substr(modulePath.find_last_of('/') + 1);
    if (name.size() > 6 && name.compare(0, 3, "lib") == 0 && name.compare(name.size() - 3, 3, ".so") == 0)
        name = name.substr(3, name.size() - 6);
    else if (std::size_t dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '_';
    return "layer_ordinal_table_" + name;
}

FARPROC WINAPI GetProcAddress(HINSTANCE module, LPCSTR procName) {
    const layer::instances::Module* found = layer::instances::Find(module);
    if (found == nullptr || procName == nullptr) return nullptr;
    if (IS_INTRESOURCE(procName)) {
        procName = NameOfOrdinal(*found, LOWORD(reinterpret_cast<ULONG_PTR>(procName)));
        if (procName == nullptr) return nullptr;
    }
    return reinterpret_cast<FARPROC>(OwnSymbol(*found, procName));
}

FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }

void WINAPI FreeProcInstance(FARPROC) {}
