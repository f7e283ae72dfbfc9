// Path mapping and the layer's current directory.
#include "win/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "win/layer.h"

namespace layer {
namespace {

std::string ProcessDirectory() {
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return "/";
    return buffer.data();
}

std::string& CurrentDirectoryState() {
    static std::string current = ProcessDirectory();
    return current;
}

const ResetPart reset{[] { CurrentDirectoryState() = ProcessDirectory(); }};

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// The entry of dir whose name equals name without regard to case, or name itself when none does.
std::string MatchComponent(const std::string& dir, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || Exists(dir + name)) return name;
    DIR* d = opendir(dir.empty() ? "/" : dir.c_str());
    if (d == nullptr) return name;
    std::vector<std::string> matches;
    while (dirent* entry = readdir(d)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) matches.emplace_back(entry->d_name);
    }
    closedir(d);
    if (matches.empty()) return name;
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

namespace {

// The path's components with the drive dropped and a relative path joined to the current
// directory, each spelled as matched by match(directory so far, component).
template <class Match>
std::string JoinedPath(const char* systemPath, Match match) {
    std::string path = systemPath ? systemPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        path.erase(0, 2);
        if (path.empty() || path[0] != '/') path.insert(0, "/");
    }
    if (path.empty()) return CurrentDirectoryState();
    if (path[0] != '/') {
        std::string base = CurrentDirectoryState();
        if (base.back() != '/') base += '/';
        path = base + path;
    }

    std::string joined = "/";
    std::size_t pos = 1;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        std::string component = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!component.empty()) {
            joined += match(joined, component);
            if (slash != std::string::npos) joined += '/';
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return joined;
}

}  // namespace

std::string SpelledPath(const char* systemPath) {
    return JoinedPath(systemPath, [](const std::string&, const std::string& component) { return component; });
}

std::string MapPath(const char* systemPath) {
    // A path that exists as spelled needs no name looked up in its directories.
    std::string spelled = SpelledPath(systemPath);
    if (Exists(spelled)) return spelled;
    return JoinedPath(systemPath, MatchComponent);
}

std::string CurrentDirectory() { return CurrentDirectoryState(); }

bool SetCurrentDirectory(const std::string& systemPath) {
    std::string mapped = MapPath(systemPath.c_str());
    struct stat st {};
    if (stat(mapped.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    std::vector<char> resolved(4096);
    if (realpath(mapped.c_str(), resolved.data()) == nullptr) return false;
    CurrentDirectoryState() = resolved.data();
    return true;
}

}  // namespace layer
