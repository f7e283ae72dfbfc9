// Dialog items: text, numbers, messages and check states by control id; dialog units.
#include <cstdio>
#include <cstdlib>

#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "fonts/font_metrics.h"
#include "win/message_queue.h"
#include "win/window.h"

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    if (isSigned) std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char text[32] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    char* end = nullptr;
    const char* start = text;
    while (*start == ' ') ++start;
    long long value = std::strtoll(start, &end, 10);
    while (end && *end == ' ') ++end;
    bool ok = end != start && end && *end == '\0' && (isSigned ? (value >= -32768 && value <= 32767) : (value >= 0 && value <= 65535));
    if (translated) *translated = ok;
    return ok ? static_cast<UINT>(value) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        if (HWND item = GetDlgItem(dialog, id)) SendMessage(item, BM_SETCHECK, id == checkId ? 1 : 0, 0);
    return TRUE;
}

DWORD GetDialogBaseUnits() {
    layer::text::Metrics m = layer::text::MetricsOf(HFONT());
    return MAKELONG(static_cast<WORD>(m.averageWidth), static_cast<WORD>(m.height));
}

void MapDialogRect(HWND dialog, LPRECT rect) {
    if (rect == nullptr) return;
    const layer::dialogs::DialogState* s = layer::dialogs::Find(dialog);
    int baseX = s ? s->baseX : LOWORD(GetDialogBaseUnits());
    int baseY = s ? s->baseY : HIWORD(GetDialogBaseUnits());
    rect->left = rect->left * baseX / 4;
    rect->right = rect->right * baseX / 4;
    rect->top = rect->top * baseY / 8;
    rect->bottom = rect->bottom * baseY / 8;
}
