// Preparing a user's home and reading the modules it names.
#include "host_home.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/module_contract.h"
#include "win/private_file.h"
#include "win/profile.h"

namespace corvan {
namespace {

constexpr char kSettingsFileName[] = "TORVEX.INI";

bool MakeDirectory(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path, ec)) return true;
    error = "cannot make the directory " + path;
    return false;
}

std::string ModuleKey(int number) { return "Module#" + std::to_string(number); }

bool WriteDefaults(const HostHome& home, const HomeDefaults& defaults, std::string& error) {
    const char* path = home.settingsPath.c_str();
    bool written = WritePrivateProfileString("Corvan", "USERNAME", defaults.userName.c_str(), path);
    for (std::size_t i = 0; written && i < defaults.modules.size() && i < kMostModules; ++i)
        written = WritePrivateProfileString("SDKModules", ModuleKey(static_cast<int>(i) + 1).c_str(),
                                            defaults.modules[i].c_str(), path);
    // The [GROUP SCHEDULE] section is the module's own: it writes its keys there itself.
    if (!written) error = "cannot write the settings file " + home.settingsPath;
    return written;
}

}  // namespace

std::string LoginName() {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr && *pw->pw_name) return pw->pw_name;
    if (const char* name = std::getenv("LOGNAME"); name != nullptr && *name) return name;
    return "user";
}

bool PrepareHome(const std::string& directory, const HomeDefaults& defaults, HostHome& home, std::string& error) {
    if (directory.empty()) {
        error = "no home directory given";
        return false;
    }
    std::error_code ec;
    home.directory = std::filesystem::absolute(directory, ec).lexically_normal().string();
    if (home.directory.size() > 1 && home.directory.back() == '/') home.directory.pop_back();
    home.settingsPath = home.directory + "/" + kSettingsFileName;
    home.databaseDir = home.directory + "/database";
    home.moduleDir = home.directory + "/modules";
    if (home.settingsPath.size() >= static_cast<std::size_t>(kHostSettingsPathSize)) {
        error = "the settings path " + home.settingsPath + " is longer than " +
                std::to_string(kHostSettingsPathSize - 1) + " characters; the modules cannot read it";
        return false;
    }
    if (!MakeDirectory(home.databaseDir, error) || !MakeDirectory(home.moduleDir, error)) return false;
    // The settings hold the user's log-in hash and protected passwords: the file is his alone.
    if (!layer::MakePrivateFile(home.settingsPath.c_str())) {
        error = "cannot make the settings file " + home.settingsPath + " private (a regular file of the user's own)";
        return false;
    }
    const bool fresh = std::filesystem::file_size(home.settingsPath, ec) == 0;
    return !fresh || WriteDefaults(home, defaults, error);
}

std::vector<std::string> ConfiguredModules(const HostHome& home) {
    std::vector<std::string> names;
    for (int k = 1; k <= kMostModules; ++k) {
        char name[260] = "";
        GetPrivateProfileString("SDKModules", ModuleKey(k).c_str(), "", name, sizeof name, home.settingsPath.c_str());
        names.emplace_back(name);
    }
    return names;
}

}  // namespace corvan
