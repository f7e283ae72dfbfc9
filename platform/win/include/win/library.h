// Modules: libraries loaded at run time by name and bound by name or ordinal, module instances,
// programs started by command line.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "win/types.h"

// The ordinal table a library declares so that callers can bind its entry points by number. The
// first argument is the library's name as its file has it (libemail.so: email), so that every
// library's table has a name of its own:
//   LAYER_ORDINAL_TABLE(email, {1, "LOGINSERVICES"}, {2, "LOGOUTSERVICES"})
struct OrdinalEntry {
    WORD ordinal;
    const char* name;
};
#define LAYER_ORDINAL_TABLE(library, ...)                                                        \
    extern "C" __attribute__((visibility("default"))) const OrdinalEntry layer_ordinal_table_##library[] = { \
        __VA_ARGS__, {0, nullptr}}

// LoadLibrary results of 32 or less are error codes; a module instance is always above.
constexpr HINSTANCE HINSTANCE_ERROR = HINSTANCE::FromValue(32);

// Error mode bits (SetErrorMode).
constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;

// Loads "NAME.DLL" (or "NAME.EXE", "NAME") from the library directory: the file lib<name>.so in
// lower case, else a file whose name equals the given base name without regard to case. Only the
// base name counts; a directory in the name is ignored. Results: the module's instance (loading a
// loaded library again returns it and counts up), 2 when no file is found, 11 when it cannot be
// loaded.
HINSTANCE WINAPI LoadLibrary(LPCSTR libFileName);
// Counts a load down; the library is unloaded (its static destructors run) at 0.
void WINAPI FreeLibrary(HINSTANCE library);
// An entry point by name, or by ordinal when procName is MAKEINTRESOURCE(n) (looked up in the
// library's LAYER_ORDINAL_TABLE). Only the module's own symbols count; NULL when missing.
FARPROC WINAPI GetProcAddress(HINSTANCE module, LPCSTR procName);
// A loaded module by name ("MAPI", "MAPI.DLL", any case, a directory ignored); NULL when none.
// NULL as the name gives the program's own instance.
HMODULE WINAPI GetModuleHandle(LPCSTR moduleName);
// Copies the module's absolute path (at most size - 1 characters and a NUL); returns the number
// of characters copied, 0 for an unknown module. NULL is the program.
int WINAPI GetModuleFileName(HINSTANCE module, LPSTR fileName, int size);
// Sets the error mode and returns the previous one. Kept for callers to read; no box is ever shown.
UINT WINAPI SetErrorMode(UINT mode);
// Procedure instances are the procedures themselves here.
FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE instance);
void WINAPI FreeProcInstance(FARPROC proc);

// Starts the program named by the first word of the command line (searched on PATH; a word with a
// directory is mapped like any system path) with the remaining words as its arguments, without a
// shell: blanks separate words, double quotes group blanks into a word. The program starts in the
// layer's current directory with its input from /dev/null; WinExec does not wait for it.
// Results: 33 started, 2 program not found, 0 other failure.
UINT WINAPI WinExec(LPCSTR commandLine, UINT show);

// layer::Reset() frees every load still counted, the latest first, so the libraries' static
// destructors run then (after every other part of the layer has been reset); it sets the library
// directory back to the default and the error mode to 0, and empties the failure and WinExec
// records. Programs that WinExec started and that still run are reaped later.

namespace layer {

// The symbol of the ordinal table of the library in this file: "layer_ordinal_table_" and the
// file's name without "lib", ".so" or another extension, in lower case.
std::string OrdinalTableSymbol(const std::string& modulePath);

// The instance of the module (program or shared library) holding the address; NULL when no module
// does. One module always gives the same instance, the one LoadLibrary returned if it was loaded
// that way. Instances of modules that stay loaded keep their values across Reset().
HINSTANCE InstanceOfAddress(const void* addressInModule);
// The module's absolute path; empty for an unknown instance.
std::string ModulePath(HINSTANCE instance);
// Loads counted by LoadLibrary and not yet freed; 0 for a module not loaded that way.
unsigned LoadCount(HINSTANCE instance);
// The file LoadLibrary would load for the name; empty when there is none.
std::string LibraryFileFor(LPCSTR libFileName);

// The error mode that SetErrorMode last set.
UINT ErrorMode();

// Failed LoadLibrary calls, oldest first: the name asked for, the result code, why, and the error
// mode in force (a caller that did not set SEM_NOOPENFILEERRORBOX expected a box).
struct LibraryLoadFailure {
    std::string name;
    UINT code = 0;
    std::string detail;
    UINT errorMode = 0;
};
const std::vector<LibraryLoadFailure>& LibraryLoadFailures();

// WinExec calls, oldest first: what was asked, the result, and the child's process id (0 when
// none was started).
struct WinExecCall {
    std::string commandLine;
    UINT show = 0;
    UINT result = 0;
    pid_t pid = 0;
};
const std::vector<WinExecCall>& WinExecCalls();
// Waits until every program that WinExec started has ended.
void WaitForWinExecChildren();

}  // namespace layer
