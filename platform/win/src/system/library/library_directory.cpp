// The library directory and the file that a library name stands for in it. Only that directory is
// searched, never the working directory nor a directory written into the name.
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "system/library/instances.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/paths.h"

namespace layer {
namespace {

// ../lib beside the directory of the running program.
std::string DefaultLibraryDirectory() {
    char program[PATH_MAX];
    if (realpath("/proc/self/exe", program) == nullptr) return "/lib";
    std::string dir = program;
    dir = dir.substr(0, dir.find_last_of('/') + 1) + "../lib";
    char resolved[PATH_MAX];
    return realpath(dir.c_str(), resolved) != nullptr ? std::string(resolved) : dir;
}

std::string& ConfiguredDirectory() {
    static std::string configured;
    return configured;
}

const ResetPart reset{[] { ConfiguredDirectory().clear(); }};

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The regular file of dir whose name equals name without regard to case (the first in byte
// order when several do); empty when none does.
std::string EntryMatching(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return {};
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(d)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0 && IsRegularFile(dir + "/" + entry->d_name)) {
            matches.emplace_back(entry->d_name);
        }
    }
    closedir(d);
    if (matches.empty()) return {};
    return dir + "/" + *std::min_element(matches.begin(), matches.end());
}

}  // namespace

// An empty directory goes back to the default; a relative one is taken from the layer's current
// directory now, so that later changes of the current directory do not move it.
void SetLibraryDirectory(const std::string& dir) {
    std::string absolute = dir.empty() ? std::string() : MapPath(dir.c_str());
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    ConfiguredDirectory() = absolute;
}

std::string LibraryDirectory() {
    static const std::string defaultDirectory = DefaultLibraryDirectory();
    return ConfiguredDirectory().empty() ? defaultDirectory : ConfiguredDirectory();
}

std::string LibraryFileFor(LPCSTR libFileName) {
    if (libFileName == nullptr) return {};
    std::string baseName = instances::BaseName(libFileName);
    if (baseName.empty() || baseName == "." || baseName == "..") return {};
    std::string dir = LibraryDirectory();
    std::string built = dir + "/lib" + Lowered(instances::WithoutSystemExtension(baseName)) + ".so";
    if (IsRegularFile(built)) return built;
    return EntryMatching(dir, baseName);
}

}  // namespace layer
