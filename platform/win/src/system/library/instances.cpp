// The instance table: one 16-bit instance for each object file of the process that has been asked
// about. Instances live as long as their modules stay loaded, across layer resets too: the program
// and the libraries linked with it keep theirs in static objects built once per process.
#include "system/library/instances.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "win/handle_table.h"
#include "win/library.h"

namespace layer::instances {
namespace {

struct Table {
    HandleTable<HINSTANCE, Module> modules{static_cast<WORD>(HandleWord(HINSTANCE_ERROR) + 1)};
    std::unordered_map<const link_map*, HINSTANCE> byMap;
};

// Never destroyed: libraries unloaded at process exit still free their loads through it.
Table& State() {
    static Table* table = new Table;
    return *table;
}

std::string AbsolutePath(const char* path) {
    char resolved[PATH_MAX];
    return realpath(path, resolved) != nullptr ? std::string(resolved) : std::string(path);
}

}  // namespace

const link_map* ProgramMap() {
    static const link_map* program = [] {
        link_map* map = nullptr;
        void* self = dlopen(nullptr, RTLD_NOW);
        if (self != nullptr) dlinfo(self, RTLD_DI_LINKMAP, &map);
        return map;
    }();
    return program;
}

HINSTANCE OfMap(const link_map* map) {
    Table& state = State();
    auto known = state.byMap.find(map);
    if (known != state.byMap.end()) {
        // The loader reuses the record of an unloaded object: the name tells whether it is ours.
        Module* module = state.modules.Find(known->second);
        if (module != nullptr && module->loaderName == map->l_name) return known->second;
        state.modules.Remove(known->second);
        state.byMap.erase(known);
    }
    auto module = std::make_unique<Module>();
    module->map = map;
    module->loaderName = map->l_name;
    module->path = AbsolutePath(map == ProgramMap() ? "/proc/self/exe" : map->l_name);
    HINSTANCE instance = state.modules.Add(std::move(module));
    state.byMap.emplace(map, instance);
    return instance;
}

Module* Find(HINSTANCE instance) { return State().modules.Find(instance); }

void Forget(HINSTANCE instance) {
    Table& state = State();
    std::unique_ptr<Module> module = state.modules.Take(instance);
    if (module != nullptr) state.byMap.erase(module->map);
}

}  // namespace layer::instances

namespace layer {

HINSTANCE InstanceOfAddress(const void* addressInModule) {
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(addressInModule, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
        map == nullptr) {
        return NULL;
    }
    return instances::OfMap(map);
}

std::string ModulePath(HINSTANCE instance) {
    const instances::Module* module = instances::Find(instance);
    return module != nullptr ? module->path : std::string();
}

}  // namespace layer

int WINAPI GetModuleFileName(HINSTANCE module, LPSTR fileName, int size) {
    if (fileName == nullptr || size <= 0) return 0;
    std::string path = layer::ModulePath(module ? module : GetModuleHandle(nullptr));
    std::size_t copied = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(fileName, path.data(), copied);
    fileName[copied] = '\0';
    return static_cast<int>(copied);
}
