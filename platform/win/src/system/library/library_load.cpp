// LoadLibrary and FreeLibrary: libraries loaded by name from the library directory, counted, and
// unloaded when the count falls to 0. Also the error mode and the record of failed loads.
#include <dlfcn.h>

#include <algorithm>

#include "system/library/instances.h"
#include "win/layer.h"
#include "win/library.h"

namespace layer {
namespace {

constexpr WORD kFileNotFound = 2;
constexpr WORD kInvalidFormat = 11;

struct LoadState {
    UINT errorMode = 0;
    // One entry for each load not yet freed, in the order the loads completed. A library that
    // loads others while it is being loaded completes after them.
    std::vector<HINSTANCE> loads;
    std::vector<LibraryLoadFailure> failures;
};

LoadState& State() {
    static LoadState* state = new LoadState;  // never destroyed: unloads at exit still use it
    return *state;
}

HINSTANCE Failed(LPCSTR name, WORD code, std::string detail) {
    State().failures.push_back({name != nullptr ? name : "", code, std::move(detail), State().errorMode});
    return HINSTANCE::FromValue(code);
}

// Frees every load that is left, the latest first, as static destructors run: a library frees
// what it loaded from its own destructors, which still find those libraries loaded. Registered
// before every other part of the layer (init_priority) so that it runs after all of them, whose
// resets may still call code of these libraries (window procedures, hooks).
__attribute__((init_priority(101))) const ResetPart reset{[] {
    while (!State().loads.empty()) FreeLibrary(State().loads.back());
    State().errorMode = 0;
    State().failures.clear();
}};

}  // namespace

unsigned LoadCount(HINSTANCE instance) {
    const auto& loads = State().loads;
    return static_cast<unsigned>(std::count(loads.begin(), loads.end(), instance));
}

UINT ErrorMode() { return State().errorMode; }
const std::vector<LibraryLoadFailure>& LibraryLoadFailures() { return State().failures; }

}  // namespace layer

HINSTANCE WINAPI LoadLibrary(LPCSTR libFileName) {
    using namespace layer;
    std::string file = LibraryFileFor(libFileName);
    if (file.empty()) return Failed(libFileName, kFileNotFound, "no such library in " + LibraryDirectory());
    dlerror();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);  // runs static constructors
    if (handle == nullptr) {
        const char* why = dlerror();
        return Failed(libFileName, kInvalidFormat, why != nullptr ? why : file);
    }
    link_map* map = nullptr;
    dlinfo(handle, RTLD_DI_LINKMAP, &map);
    HINSTANCE instance = instances::OfMap(map);
    instances::Module& module = *instances::Find(instance);
    if (module.loadHandle != nullptr) {
        dlclose(handle);  // the loader counted this load too; the module's first handle is kept
    } else {
        module.loadHandle = handle;
    }
    State().loads.push_back(instance);
    return instance;
}

void WINAPI FreeLibrary(HINSTANCE library) {
    using namespace layer;
    auto& loads = State().loads;
    auto latest = std::find(loads.rbegin(), loads.rend(), library);
    if (latest == loads.rend()) return;
    loads.erase(std::next(latest).base());
    if (LoadCount(library) > 0) return;

    instances::Module& module = *instances::Find(library);
    void* handle = module.loadHandle;
    std::string loaderName = module.loaderName;
    module.loadHandle = nullptr;
    dlclose(handle);  // static destructors run here and may load or free libraries themselves
    // A module still mapped (linked with the program, or loaded by other means) keeps its instance.
    if (void* stillLoaded = dlopen(loaderName.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(stillLoaded);
        return;
    }
    instances::Forget(library);
}

UINT WINAPI SetErrorMode(UINT mode) {
    UINT previous = layer::State().errorMode;
    layer::State().errorMode = mode;
    return previous;
}
