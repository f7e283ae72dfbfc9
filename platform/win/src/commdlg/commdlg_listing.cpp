// What the file dialogs list: the filter's types, pattern matching, and the directory and file
// lists of the layer's current directory.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "commdlg/commdlg_dialog.h"
#include "win/dialogs.h"
#include "win/list_controls.h"
#include "win/paths.h"
#include "win/window.h"

namespace layer::commdlg {
namespace {

bool GlobMatches(const char* pattern, const char* name) {
    for (; *pattern != '\0'; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (GlobMatches(pattern + 1, rest)) return true;
                if (*rest == '\0') return false;
            }
        }
        if (*name == '\0') return false;
        if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                                   std::tolower(static_cast<unsigned char>(*name)))
            return false;
    }
    return *name == '\0';
}

// "x.*" matches "x" as well, as the system's patterns do.
bool PatternMatches(const std::string& pattern, const std::string& name) {
    if (GlobMatches(pattern.c_str(), name.c_str())) return true;
    bool anyExtension = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
    return anyExtension && name.find('.') == std::string::npos &&
           GlobMatches(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str());
}

// The visible entries of a directory of one kind, sorted without regard to case.
std::vector<std::string> Entries(const std::string& directory, bool directories) {
    std::vector<std::string> names;
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return names;
    std::string base = directory.back() == '/' ? directory : directory + "/";
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        struct stat st {};
        if (stat((base + name).c_str(), &st) != 0) continue;
        if (directories ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int c = strcasecmp(a.c_str(), b.c_str());
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

void Fill(HWND dialog, int listId, const std::vector<std::string>& items) {
    SendDlgItemMessage(dialog, listId, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendDlgItemMessage(dialog, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

}  // namespace

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<FileType> ParseFilter(LPCSTR filter) {
    std::vector<FileType> types;
    if (filter == nullptr) return types;
    for (const char* p = filter; *p != '\0';) {
        std::string description = p;
        p += description.size() + 1;
        std::string pattern = p;
        types.push_back(FileType{Trimmed(description), Trimmed(pattern)});
        if (*p == '\0') break;  // a description without its pattern ends the filter
        p += pattern.size() + 1;
    }
    return types;
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

bool MatchesPatterns(const std::string& patterns, const std::string& name) {
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        std::size_t length = end == std::string::npos ? std::string::npos : end - start;
        std::string pattern = Trimmed(patterns.substr(start, length));
        if (!pattern.empty() && PatternMatches(pattern, name)) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> Subdirectories(const std::string& directory) { return Entries(directory, true); }

std::vector<std::string> MatchingFiles(const std::string& directory, const std::string& patterns) {
    std::vector<std::string> files = Entries(directory, false);
    std::erase_if(files, [&](const std::string& name) { return !MatchesPatterns(patterns, name); });
    return files;
}

std::string CurrentPattern(HWND dialog, const FileDialog& state) {
    if (!state.typedPattern.empty()) return state.typedPattern;
    LRESULT selected = SendDlgItemMessage(dialog, cmb1, CB_GETCURSEL, 0, 0);
    if (selected >= 0 && static_cast<std::size_t>(selected) < state.types.size() &&
        !state.types[static_cast<std::size_t>(selected)].pattern.empty())
        return state.types[static_cast<std::size_t>(selected)].pattern;
    return "*.*";
}

void ShowCurrentDirectory(HWND dialog, const FileDialog& state) {
    std::string directory = CurrentDirectory();
    SetDlgItemText(dialog, stc1, directory.c_str());
    std::vector<std::string> directories;
    if (directory != "/") directories.push_back("[..]");
    for (const std::string& name : Subdirectories(directory)) directories.push_back("[" + name + "]");
    Fill(dialog, lst2, directories);
    SendDlgItemMessage(dialog, lst2, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Fill(dialog, lst1, MatchingFiles(directory, CurrentPattern(dialog, state)));
}

}  // namespace layer::commdlg
