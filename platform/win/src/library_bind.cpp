// Binding entry points of a module by name or by ordinal, and procedure instances.
#include <dlfcn.h>

#include "instances.h"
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
    const auto* table = static_cast<const OrdinalEntry*>(OwnSymbol(module, LAYER_ORDINAL_TABLE_SYMBOL));
    if (table == nullptr || ordinal == 0) return nullptr;
    for (; table->name != nullptr; ++table) {
        if (table->ordinal == ordinal) return table->name;
    }
    return nullptr;
}

}  // namespace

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
