// Module instances (internal): one entry for each object file of the process that has been asked
// about, whether LoadLibrary loaded it or it came with the program.
#pragma once

#include <link.h>

#include <string>

#include "win/types.h"

namespace layer::instances {

struct Module {
    const link_map* map = nullptr;  // the loader's record of the object
    std::string loaderName;         // the name the loader knows it by ("" for the program)
    std::string path;               // absolute path of the file
    void* loadHandle = nullptr;     // the dlopen handle LoadLibrary holds, else null
};

// The instance of a live loaded object, made on first use.
HINSTANCE OfMap(const link_map* map);
// The module of an instance; null when unknown or stale. Valid until the table next changes.
Module* Find(HINSTANCE instance);
// Drops the instance of a module that is no longer loaded.
void Forget(HINSTANCE instance);
// The loader's record of the program itself.
const link_map* ProgramMap();

// The part of a system file name after its last '\', '/' or drive colon.
std::string BaseName(const char* systemName);
// A base name without a ".DLL" or ".EXE" ending (any case).
std::string WithoutSystemExtension(const std::string& baseName);

}  // namespace layer::instances
