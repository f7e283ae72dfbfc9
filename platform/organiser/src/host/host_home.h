// A user's home for the organiser: the settings file TORVEX.INI, the host database directory and
// the directory of the user's module files, all inside one directory, so that several users can
// run at once on one site, each with a home of their own.
#pragma once

#include <string>
#include <vector>

namespace corvan {

// What a fresh home's settings file starts with.
struct HomeDefaults {
    std::string userName;                 // [Corvan] USERNAME
    std::vector<std::string> modules;     // [SDKModules] Module#1.. (library names)
};

struct HostHome {
    std::string directory;      // the home itself, absolute
    std::string settingsPath;   // DIR/TORVEX.INI
    std::string databaseDir;    // DIR/database: the host database
    std::string moduleDir;      // DIR/modules: the modules' local directory
};

// The module libraries a fresh home names when nothing else is asked for.
inline const std::vector<std::string> kDefaultModules = {"TEAMCAL.DLL"};

// The login name of the person running the program ("user" when none can be had).
std::string LoginName();

// Makes the home ready: creates the directory and its two subdirectories when missing, and the
// settings file with the defaults when it does not exist yet or is empty (an existing one is left
// as it is); the settings file is made, or kept, the user's alone (mode 0600).
// The settings path must fit the modules' 80-byte buffer. False with the reason in error.
bool PrepareHome(const std::string& directory, const HomeDefaults& defaults, HostHome& home, std::string& error);

// The library names of [SDKModules] Module#1..Module#10, by number (an empty name: no module).
std::vector<std::string> ConfiguredModules(const HostHome& home);

}  // namespace corvan
