// The common file dialogs' own state and parts (internal).
#pragma once

#include <string>
#include <vector>

#include "win/commdlg.h"
#include "win/resources.h"

namespace layer::commdlg {

// One file type of the caller's filter.
struct FileType {
    std::string description;
    std::string pattern;
};

// One running file dialog; it lives on the stack of GetOpenFileName or GetSaveFileName.
struct FileDialog {
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    bool customTemplate = false;
    bool initialised = false;
    std::vector<FileType> types;
    std::string typedPattern;  // a pattern given in the name field; empty: the selected type's
    DWORD error = 0;           // what ended the dialog when it failed
};

// --- the dialog (commdlg_proc.cpp) ---
BOOL CALLBACK FileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The next dialog FileDialogProc sees belongs to this state, until Forget.
void ExpectDialog(FileDialog& state);
void Forget(HWND dialog);
// Sends the hook a message; true when it answered TRUE. False without a hook.
bool CallHook(HWND dialog, const FileDialog& state, UINT message, WPARAM wParam, LPARAM lParam);

// --- the standard template (commdlg_template.cpp) ---
const DialogTemplate& StandardTemplate();

// --- what the lists show (commdlg_listing.cpp) ---
// The text without the blanks and tabs around it.
std::string Trimmed(const std::string& text);
// The filter's pairs "description\0pattern\0...\0".
std::vector<FileType> ParseFilter(LPCSTR filter);
bool HasWildcard(const std::string& text);
// Whether a name matches a pattern list ("*.txt;*.log"), without regard to case.
bool MatchesPatterns(const std::string& patterns, const std::string& name);
// Subdirectory and file names of a directory, sorted without regard to case, hidden ones left out.
std::vector<std::string> Subdirectories(const std::string& directory);
std::vector<std::string> MatchingFiles(const std::string& directory, const std::string& patterns);
// The pattern the file list goes by now.
std::string CurrentPattern(HWND dialog, const FileDialog& state);
// Fills the directory text, the directory list and the file list for the layer's current directory.
void ShowCurrentDirectory(HWND dialog, const FileDialog& state);

// --- OK (commdlg_ok.cpp) ---
// Opens the directory selected in the directory list, or reads the current one again.
void OpenSelectedDirectory(HWND dialog, const FileDialog& state);
void HandleOk(HWND dialog, FileDialog& state);

}  // namespace layer::commdlg
