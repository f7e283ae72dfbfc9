// The CB_* messages: most are the list's own LB_* messages, passed on; the field follows the
// selection a program sets.
#include <utility>

#include "controls/combo_box/combo_box.h"
#include "controls/list_box/list_box.h"
#include "win/controls.h"
#include "win/list_controls.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

// After a program changed the selection: the field follows it (an edit keeps its text when an
// item goes away).
void AfterListMessage(ComboState& s, UINT message, LRESULT result) {
    switch (message) {
        case CB_SETCURSEL: case CB_RESETCONTENT: ShowSelection(s); break;
        case CB_SELECTSTRING: if (result != CB_ERR) ShowSelection(s); break;
        case CB_DELETESTRING: if (!HasEdit(s)) ShowSelection(s); break;
        default: break;
    }
}

// The list message that answers a CB_* message, or 0.
UINT ListMessageFor(UINT message) {
    static constexpr std::pair<UINT, UINT> kPairs[] = {
        {CB_ADDSTRING, LB_ADDSTRING},       {CB_INSERTSTRING, LB_INSERTSTRING},
        {CB_DELETESTRING, LB_DELETESTRING}, {CB_RESETCONTENT, LB_RESETCONTENT},
        {CB_GETCOUNT, LB_GETCOUNT},         {CB_GETCURSEL, LB_GETCURSEL},
        {CB_SETCURSEL, LB_SETCURSEL},       {CB_GETLBTEXT, LB_GETTEXT},
        {CB_GETLBTEXTLEN, LB_GETTEXTLEN},   {CB_FINDSTRING, LB_FINDSTRING},
        {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT}, {CB_SELECTSTRING, LB_SELECTSTRING},
        {CB_GETITEMDATA, LB_GETITEMDATA},   {CB_SETITEMDATA, LB_SETITEMDATA},
    };
    for (const auto& [combo, list] : kPairs)
        if (combo == message) return list;
    return 0;
}

LRESULT SetItemHeight(ComboState& s, int index, int height) {
    if (index != -1) return SendMessage(s.list, LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(static_cast<WORD>(height), 0));
    if (height <= 0 || height > 255) return CB_ERR;
    s.fieldItemHeight = height;
    FitFieldHeight(s);
    Layout(s);
    return CB_OKAY;
}

// wParam cannot carry a pointer here: the start comes only in the answer, as EM_GETSEL gives it.
LRESULT GetEditSelection(const ComboState& s, LPARAM endOut) {
    return s.edit ? SendMessage(s.edit, EM_GETSEL, 0, endOut) : CB_ERR;
}

LRESULT SetEditSelection(const ComboState& s, LPARAM range) {
    if (!s.edit) return CB_ERR;
    const auto packed = static_cast<DWORD_PTR>(range);
    SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(packed))), static_cast<SHORT>(HIWORD(packed)));
    return TRUE;
}

}  // namespace

bool HandleComboMessage(ComboState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (UINT listMessage = ListMessageFor(message)) {
        result = SendMessage(s.list, listMessage, wParam, lParam);
        AfterListMessage(s, message, result);
        return true;
    }
    switch (message) {
        case CB_GETITEMHEIGHT:
            result = ItemIndex(static_cast<std::intptr_t>(wParam)) == -1 ? s.fieldItemHeight : SendMessage(s.list, LB_GETITEMHEIGHT, wParam, 0);
            return true;
        case CB_SETITEMHEIGHT: result = SetItemHeight(s, ItemIndex(static_cast<std::intptr_t>(wParam)), LOWORD(static_cast<DWORD_PTR>(lParam))); return true;
        case CB_LIMITTEXT:
            if (s.edit) SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
            result = TRUE;
            return true;
        case CB_GETEDITSEL: result = GetEditSelection(s, lParam); return true;
        case CB_SETEDITSEL: result = SetEditSelection(s, lParam); return true;
        case CB_SHOWDROPDOWN:
            if (wParam) Drop(s);
            else if (s.dropped) CloseUp(s, false);
            result = TRUE;
            return true;
        case CB_GETDROPPEDSTATE: result = s.dropped ? TRUE : FALSE; return true;
        default: return false;
    }
}

}  // namespace layer::controls
