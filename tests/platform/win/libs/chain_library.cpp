// CHAIN.DLL: loads SAMPLE.DLL when it is loaded and, when it is unloaded, calls it once more and
// frees it, as libraries that load the mail libraries do.
#include "win/library.h"

namespace {

using AddProc = int (*)(int, int);

struct SampleUser {
    SampleUser() : sample(LoadLibrary("SAMPLE.DLL")) {
        if (HINSTANCE_ERROR < sample) add = reinterpret_cast<AddProc>(GetProcAddress(sample, "SampleAdd"));
    }
    ~SampleUser() {
        if (lastSum != nullptr && add != nullptr) *lastSum = add(40, 2);
        if (HINSTANCE_ERROR < sample) FreeLibrary(sample);
    }
    HINSTANCE sample;
    AddProc add = nullptr;
    int* lastSum = nullptr;
};

SampleUser user;

}  // namespace

extern "C" __attribute__((visibility("default"))) void ChainWatchUnload(int* lastSum) { user.lastSum = lastSum; }
