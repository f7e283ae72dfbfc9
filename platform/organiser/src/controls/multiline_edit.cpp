// "LMLE": a multi-line edit that takes and gives its text as global blocks. The block it was
// handed to own sits in its window bytes until it is given back, replaced or the control goes.
#include <cstring>
#include <string>

#include "control_classes.h"
#include "edit_base.h"
#include "host/host_controls.h"

namespace host_controls {
namespace {

constexpr int kOwnedBlock = 0;

HGLOBAL OwnedBlock(HWND hwnd) { return HGLOBAL::FromValue(GetWindowWord(hwnd, kOwnedBlock)); }
void SetOwnedBlock(HWND hwnd, HGLOBAL block) { SetWindowWord(hwnd, kOwnedBlock, block.value()); }

void FreeOwnedBlock(HWND hwnd) {
    if (HGLOBAL block = OwnedBlock(hwnd)) GlobalFree(block);
    SetOwnedBlock(hwnd, HGLOBAL());
}

// The block's text up to its first NUL, each lone line feed made a CR LF line break.
bool ReadBlock(HGLOBAL block, std::string& text) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (bytes == nullptr) return false;
    const std::size_t size = GlobalSize(block);
    const std::size_t length = strnlen(bytes, size);
    text.clear();
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += '\r';
        text += bytes[i];
    }
    GlobalUnlock(block);
    return true;
}

LRESULT TakeText(HWND hwnd, WPARAM takeOver, LPARAM lParam) {
    const HGLOBAL block = HGLOBAL::FromValue(LOWORD(lParam));
    std::string text;
    if (!ReadBlock(block, text)) return FALSE;
    CallEdit(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (takeOver && block != OwnedBlock(hwnd)) {
        FreeOwnedBlock(hwnd);
        SetOwnedBlock(hwnd, block);
    }
    return TRUE;
}

// The owned block, refilled with the text, or a new one; the caller owns what it gets.
LRESULT GiveText(HWND hwnd) {
    const auto length = static_cast<DWORD>(CallEdit(hwnd, WM_GETTEXTLENGTH, 0, 0));
    HGLOBAL block = OwnedBlock(hwnd);
    SetOwnedBlock(hwnd, HGLOBAL());
    if (block && !GlobalReAlloc(block, length + 1, GMEM_MOVEABLE)) {
        GlobalFree(block);
        block = HGLOBAL();
    }
    if (!block) block = GlobalAlloc(GMEM_MOVEABLE, length + 1);
    if (!block) return 0;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    CallEdit(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(bytes));
    GlobalUnlock(block);
    return block.value();
}

LRESULT Create(HWND hwnd, LPARAM createStruct) {
    LRESULT created = CreateAsEdit(hwnd, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, createStruct);
    CallEdit(hwnd, EM_LIMITTEXT, 0, 0);
    return created;
}

}  // namespace

LRESULT CALLBACK MultiLineEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return Create(hwnd, lParam);
        case LMLE_SETTEXTHANDLE: return TakeText(hwnd, wParam, lParam);
        case LMLE_GETTEXTHANDLE: return GiveText(hwnd);
        case WM_NCDESTROY:
            FreeOwnedBlock(hwnd);
            return CallEdit(hwnd, message, wParam, lParam);
        default: return CallEdit(hwnd, message, wParam, lParam);
    }
}

}  // namespace host_controls
