// SAMPLE.DLL: entry points bound by name and by ordinal, state that lives as long as the library,
// and a static object whose constructor and destructor show when it is loaded and unloaded.
#include "win/library.h"

namespace {

struct LoadWatch {
    LoadWatch() : instanceAtLoad(HandleWord(layer::InstanceOfAddress(this))) {}
    ~LoadWatch() {
        if (unloaded != nullptr) *unloaded = 1;
    }
    WORD instanceAtLoad;
    int* unloaded = nullptr;
};

LoadWatch watch;
int counter = 0;

}  // namespace

extern "C" {
__attribute__((visibility("default"))) int SampleAdd(int a, int b) { return a + b; }
__attribute__((visibility("default"))) const char* SampleName() { return "sample"; }
__attribute__((visibility("default"))) int SampleNextCount() { return ++counter; }
__attribute__((visibility("default"))) WORD SampleInstanceAtLoad() { return watch.instanceAtLoad; }
__attribute__((visibility("default"))) void SampleWatchUnload(int* unloaded) { watch.unloaded = unloaded; }
}

// Ordinal 7 names an entry point that the library does not have.
LAYER_ORDINAL_TABLE(sample, {1, "SampleAdd"}, {2, "SampleName"}, {7, "SampleMissing"});
