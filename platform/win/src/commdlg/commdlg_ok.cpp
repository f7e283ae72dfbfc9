// OK in the file dialogs: moving into directories, taking patterns, and checking and handing
// back the chosen file.
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "commdlg/commdlg_dialog.h"
#include "win/dialogs.h"
#include "win/list_controls.h"
#include "win/paths.h"
#include "win/window.h"

namespace layer::commdlg {
namespace {

// The control's text without the blanks around it.
std::string TrimmedText(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) return "";
    std::string text(static_cast<std::size_t>(GetWindowTextLength(control)) + 1, '\0');
    GetWindowText(control, text.data(), static_cast<int>(text.size()));
    text.resize(std::strlen(text.c_str()));
    return Trimmed(text);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A box owned by the dialog, under the dialog's caption.
int Box(HWND dialog, const std::string& text, UINT flags) {
    char title[128] = {};
    GetWindowText(dialog, title, sizeof title);
    return MessageBox(dialog, text.c_str(), title, flags);
}

void PathNotFound(HWND dialog, const std::string& path) {
    Box(dialog, path + "\nPath not found.\nPlease verify the correct path was given.", MB_OK | MB_ICONEXCLAMATION);
}

void MoveTo(HWND dialog, const FileDialog& state, const std::string& directory) {
    SetCurrentDirectory(directory);
    SetDlgItemText(dialog, edt1, CurrentPattern(dialog, state).c_str());
    ShowCurrentDirectory(dialog, state);
}

// "sub/*.txt": moves into sub and lists by *.txt.
void TakePattern(HWND dialog, FileDialog& state, const std::string& typed) {
    std::string mapped = MapPath(typed.c_str());
    std::string directory = DirectoryOf(mapped);
    if (!IsDirectory(directory)) {
        PathNotFound(dialog, directory);
        return;
    }
    state.typedPattern = NameOf(mapped);
    MoveTo(dialog, state, directory);
}

std::string WithDefaultExtension(const std::string& path, LPCSTR defExt) {
    if (defExt == nullptr || defExt[0] == '\0' || NameOf(path).find('.') != std::string::npos) return path;
    return path + "." + defExt;
}

// The checks the flags ask for; false when the person has to choose again.
bool Acceptable(HWND dialog, const FileDialog& state, const std::string& path) {
    DWORD flags = state.ofn->Flags;
    if ((flags & OFN_PATHMUSTEXIST) && !IsDirectory(DirectoryOf(path))) {
        PathNotFound(dialog, path);
        return false;
    }
    bool exists = Exists(path);
    if (!state.save && (flags & OFN_FILEMUSTEXIST) && !exists) {
        Box(dialog, path + "\nFile not found.\nPlease verify the correct file name was given.",
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!state.save && (flags & OFN_CREATEPROMPT) && !exists)
        return Box(dialog, path + "\nThis file does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (state.save && (flags & OFN_OVERWRITEPROMPT) && exists)
        return Box(dialog, path + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) ==
               IDYES;
    return true;
}

// Writes the choice into the caller's structure; false when lpstrFile is too small.
bool WriteResult(HWND dialog, const FileDialog& state, const std::string& path) {
    OPENFILENAME& ofn = *state.ofn;
    if (path.size() + 1 > ofn.nMaxFile) {
        if (ofn.nMaxFile >= sizeof(WORD)) {
            auto needed = static_cast<WORD>(path.size() + 1);
            std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
        }
        return false;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    std::string name = NameOf(path);
    auto offset = static_cast<WORD>(path.size() - name.size());
    std::size_t dot = name.find_last_of('.');
    ofn.nFileOffset = offset;
    ofn.nFileExtension = static_cast<WORD>(dot == std::string::npos ? path.size() : offset + dot + 1);
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        std::size_t n = std::min<std::size_t>(name.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, name.c_str(), n);
        ofn.lpstrFileTitle[n] = '\0';
    }
    LRESULT type = SendDlgItemMessage(dialog, cmb1, CB_GETCURSEL, 0, 0);
    if (type >= 0 && !state.types.empty()) ofn.nFilterIndex = static_cast<DWORD>(type) + 1;
    ofn.Flags &= ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    if (IsDlgButtonChecked(dialog, chx1)) ofn.Flags |= OFN_READONLY;
    const char* extension = dot == std::string::npos ? "" : name.c_str() + dot + 1;
    if (ofn.lpstrDefExt != nullptr && strcasecmp(extension, ofn.lpstrDefExt) != 0) ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    return true;
}

}  // namespace

void OpenSelectedDirectory(HWND dialog, const FileDialog& state) {
    LRESULT index = SendDlgItemMessage(dialog, lst2, LB_GETCURSEL, 0, 0);
    std::string item;
    if (index >= 0) {
        item.assign(static_cast<std::size_t>(SendDlgItemMessage(dialog, lst2, LB_GETTEXTLEN, index, 0)) + 1, '\0');
        SendDlgItemMessage(dialog, lst2, LB_GETTEXT, index, reinterpret_cast<LPARAM>(item.data()));
        item.resize(std::strlen(item.c_str()));
    }
    if (item.size() > 2 && item.front() == '[' && item.back() == ']')
        SetCurrentDirectory(item.substr(1, item.size() - 2));
    ShowCurrentDirectory(dialog, state);
}

void HandleOk(HWND dialog, FileDialog& state) {
    HWND focus = GetFocus();
    if (focus && focus == GetDlgItem(dialog, lst2)) return OpenSelectedDirectory(dialog, state);
    if (focus && focus == GetDlgItem(dialog, cmb2)) return ShowCurrentDirectory(dialog, state);
    std::string typed = TrimmedText(dialog, edt1);
    if (typed.empty()) return;
    if (HasWildcard(typed)) return TakePattern(dialog, state, typed);
    std::string path = Normal(MapPath(typed.c_str()));
    if (IsDirectory(path)) return MoveTo(dialog, state, path);
    if (NameOf(path).empty()) return PathNotFound(dialog, path);
    path = WithDefaultExtension(path, state.ofn->lpstrDefExt);
    if (!Acceptable(dialog, state, path)) return;
    if (!WriteResult(dialog, state, path)) {
        state.error = FNERR_BUFFERTOOSMALL;
        EndDialog(dialog, IDCANCEL);
        return;
    }
    if (CallHook(dialog, state, FILEOKMSG, 0, reinterpret_cast<LPARAM>(state.ofn))) return;
    EndDialog(dialog, IDOK);
}

}  // namespace layer::commdlg
