// The operations on the selected message: open (with Next, Prev and Delete from the reader),
// reply, forward, print and delete, and the count of unread messages.
#include "afx/globals.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/message_list/mail_list_box.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/timer/mail_timer.h"
#include "win/windows.h"

namespace {

// How the Read Message dialog ended.
constexpr SHORT kGone = -1;
// These are the values DisplayMessage returns when the reader ends; a value other than the four
// named here leaves the loop in OpenSelectedMessage.
constexpr SHORT kNext = 1043;
constexpr SHORT kPrev = 1044;
constexpr SHORT kDelete = 1045;

// MAPI_PEEK keeps the count from marking messages as read, and MAPI_ENVELOPE_ONLY spares fetching
// their text and attachments.
constexpr DWORD kEnvelopeOnly = MAPI_ENVELOPE_ONLY | MAPI_PEEK;

}  // namespace

// Writes GetCurSel's value to *selection even when it returns null, so a caller may index with it
// only after the null test. The bound is the size of m_items, since LB_ERR (-1) or a row without
// an item would index outside it. The pointer leads into an item of m_items and lasts no longer
// than that item.
EmlEnumRef* CMailListBox::SelectedRef(int* selection) {
    *selection = GetCurSel();
    if (*selection < 0 || *selection >= ItemCount()) return nullptr;
    return &m_items[static_cast<std::size_t>(*selection)]->m_ref;
}

void CMailListBox::SelectAndFocus(int index) {
    SetCurSel(-1);
    SetFocus();
    SetCurSel(index);
}

// One message after another while the reader ends with Next, Prev or a confirmed Delete.
void CMailListBox::OpenSelectedMessage() {
    for (;;) {
        int s = 0;
        EmlEnumRef* ref = SelectedRef(&s);
        if (ref == nullptr) return;
        const int n = GetCount();
        // The reader gets a copy, so the item's own reference stays as it was.
        EmlEnumRef shown = *ref;
        const SHORT r = WithMailTimerStopped(
            [&] { return crvmail::email::DisplayMessage(&shown, MAKELONG(s, n), m_hWnd); });
        if (r == kGone)
            AfxMessageBox("Warning! \nThis message no longer exists!  \nIt will be deleted from the list.", MB_OK);
        SetCurSel(-1);
        SetFocus();
        // The bound is tested again because the dialog ran in between and the index was taken
        // before it.
        if (s < ItemCount()) m_items[static_cast<std::size_t>(s)]->MarkRead();
        if (r == kNext) {
            // On the last row s + 1 is out of range and the list box refuses it. As the selection
            // was cleared above, the next pass finds none and the loop ends.
            SetCurSel(s + 1);
        } else if (r == kPrev) {
            SetCurSel(s == 0 ? 0 : s - 1);
        } else if (r == kDelete) {
            SetCurSel(s);
            if (DeleteSelectedMessage() != IDYES) return;
            // n dates from before the deletion: with 5 rows, deleting row 4 moves to row 3, while
            // deleting row 2 stays at 2, where the following message now stands.
            SetCurSel(s == n - 1 ? s - 1 : s);
            if (GetCount() == 0) return;
        } else {
            SetCurSel(s);
            return;
        }
    }
}

void CMailListBox::ReplySelectedMessage() {
    int s = 0;
    EmlEnumRef* ref = SelectedRef(&s);
    if (ref == nullptr) return;
    m_items[static_cast<std::size_t>(s)]->MarkRead();
    // ref points into m_items during the call. With the timer stopped, no tick can refresh this
    // list underneath it.
    WithMailTimerStopped([&] { return crvmail::email::ReplyMessage(ref, m_hWnd); });
    SelectAndFocus(s);
}

void CMailListBox::ForwardSelectedMessage() {
    int s = 0;
    EmlEnumRef* ref = SelectedRef(&s);
    if (ref == nullptr) return;
    m_items[static_cast<std::size_t>(s)]->MarkRead();
    WithMailTimerStopped([&] { return crvmail::email::ForwardMessage(ref, m_hWnd); });
    SelectAndFocus(s);
}

SHORT CMailListBox::PrintSelectedMessage() {
    int s = 0;
    EmlEnumRef* ref = SelectedRef(&s);
    if (ref == nullptr) return 0;
    const SHORT result = WithMailTimerStopped([&] { return crvmail::email::PrintMessage(m_hWnd, ref); });
    SelectAndFocus(s);
    return result;
}

// Returns 0 when nothing is selected, IDNO when the user declines and IDYES once the user
// confirms, whether or not DeleteMessage then succeeds.
SHORT CMailListBox::DeleteSelectedMessage() {
    int s = 0;
    EmlEnumRef* ref = SelectedRef(&s);
    const int n = GetCount();
    if (ref == nullptr) {
        SetCurSel(-1);
        SetFocus();
        return 0;
    }
    const HWND owner = crvmail::g_pMailWnd != nullptr ? GetParent()->m_hWnd : m_hWnd;
    const int answer = WithMailTimerStopped([&] {
        return ::MessageBox(owner, "This message will be deleted permanently, \nDo you still want to delete it?",
                          "CrvMail Delete", MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNO);
    });
    if (answer == IDNO) {
        SetFocus();
        return IDNO;
    }
    EmlEnumRef doomed = *ref;
    int select = s;
    if (!WithMailTimerStopped([&] { return crvmail::email::DeleteMessage(&doomed); })) {
        MessageBeep(MB_ICONASTERISK);
        CString text;
        text.LoadString(IDS_DELETE_FAILED);
        ::MessageBox(owner, text, "Delete Status", MB_ICONINFORMATION);
    } else {
        // 1 asks for the list to be read anew, against the 0 that MergeNewMessages sets to add new
        // messages.
        m_bReRead = 1;
        RefreshMessageList(0);
        // Deleting the only row gives s - 1 = -1, which means no selection. A failed deletion
        // skips this and keeps row s.
        select = n == LB_ERR ? -1 : s == n - 1 ? s - 1 : s;
    }
    SetCurSel(select);
    SetFocus();
    return IDYES;
}

// Asks the mail service about each listed message instead of trusting the items' own read marks. A
// message that cannot be read is left out of the count, and one timer stop covers the whole loop.
SHORT CMailListBox::CountUnreadMessages() {
    SHORT unread = 0;
    WithMailTimerStopped([&] {
        for (const std::unique_ptr<CMailItem>& item : m_items) {
            EmlEnumRef ref = item->m_ref;
            MapiMessage* message = crvmail::email::ReadMessage(&ref, kEnvelopeOnly);
            if (message == nullptr) continue;
            if (message->flFlags & MAPI_UNREAD) ++unread;
            crvmail::email::DisposeMessage(&ref, message);
        }
        return 0;
    });
    return unread;
}
