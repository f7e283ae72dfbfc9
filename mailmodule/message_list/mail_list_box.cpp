/*
 * Fills, sorts and empties the list while keeping three sequences in step: the control's entries,
 * m_sortKeys and m_items, where one index means the same message. RefreshMessageList decides
 * between reading messages from the services and sorting the items already held. Both ways end in
 * InsertSorted, during which the control calls CompareItem to find the place. Sort and selection
 * are read from the settings when the list is shown and written when it is hidden.
 */
#include "mailmodule/message_list/mail_list_box.h"

#include "afx/message_map.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/timer/mail_timer.h"
#include "mailmodule/timer/new_mail_alert.h"
#include "mailmodule/window/mail_wnd.h"
#include "win/strings.h"
#include "win/windows.h"

namespace {

// Asks for the envelope without the text, and leaves the message unread.
constexpr DWORD kEnvelopeOnly = MAPI_ENVELOPE_ONLY | MAPI_PEEK;

}  // namespace

BEGIN_MESSAGE_MAP(CMailListBox, CListBox)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMailListBox::CMailListBox() : m_formats(crvmail::RegisterDragFormats()) {}

CMailListBox::~CMailListBox() = default;

const CMailItem* CMailListBox::ItemAt(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

int CMailListBox::FindItemByRef(const EmlEnumRef& ref) const {
    // The control and m_items can differ in length while the list is being rebuilt, so the search
    // stops at the shorter.
    const int count = std::min(GetCount(), ItemCount());
    for (int i = 0; i < count; ++i)
        if (crvmail::CompareRefs(ref, &m_items[static_cast<std::size_t>(i)]->m_ref)) return i;
    return -1;
}

void CMailListBox::RefreshMessageList(BOOL resort) {
    using namespace crvmail;
    WithMailTimerStopped([&] {
        // m_bReRead itself stays set until the end, because FillMessageList tests it.
        const bool reRead = m_bReRead == 1;
        HCURSOR previous;
        if (reRead) {
            previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
            // With resort the items survive, and ResortMessageList can insert them again without
            // asking the services; otherwise they are dropped and read anew.
            ClearMessageList(resort);
            ResetContent();
        }
        SetRedraw(FALSE);
        // Cleared before the fill, which sets it when it adds an unread message.
        g_bAlertPending = 0;
        if (resort && !m_items.empty()) {
            ResortMessageList();
        } else {
            FillMessageList();
        }
        SetRedraw(TRUE);
        if (reRead) SetCursor(previous);
        if (m_nLastIndex == -2) ReselectRemembered(FALSE);
        if (g_bAlertPending == 1) {
            NotifyNewMail();
        } else if (g_pMailWnd != nullptr) {
            g_pMailWnd->Invalidate(TRUE);
        }
        m_bReRead = 0;
        if (g_pMailWnd != nullptr) g_pMailWnd->UpdateToolbarState();
        return 0;
    });
}

// The control holds no strings, so adding an entry makes it call CompareItem, which finds the new
// key through m_pInsertingKey. That points to a local and is reset as soon as the call returns.
void CMailListBox::InsertSorted(std::unique_ptr<CMailItem> item) {
    const std::string key = item->SortKey(m_nSortKey);
    m_pInsertingKey = &key;
    const int at = static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(key.c_str())));
    m_pInsertingKey = nullptr;
    // A negative result means no entry was made; the item is freed here and both vectors stay
    // unchanged.
    if (at < 0) return;
    // With keys A and C and B placed at 1, the keys become A, B, C; the item goes in at the same
    // index.
    m_sortKeys.insert(m_sortKeys.begin() + at, key);
    // The pointer must be taken before the move below empties item.
    SetItemDataPtr(at, item.get());
    m_items.insert(m_items.begin() + at, std::move(item));
}

void CMailListBox::FillMessageList() {
    using namespace crvmail;
    EmlEnumRef ref;
    email::ResetEnumRef(&ref);
    while (email::EnumMessages(&ref)) {
        // Messages already listed are skipped, so a refresh without a re-read adds only the new
        // ones.
        if (FindItemByRef(ref) >= 0) continue;
        MapiMessage* message = email::ReadMessage(&ref, kEnvelopeOnly);
        if (message == nullptr) continue;
        auto item = std::make_unique<CMailItem>();
        item->m_nService = ref.serviceId;
        item->m_ref = ref;
        item->m_flFlags = message->flFlags;
        if (message->lpOriginator != nullptr && message->lpOriginator->lpszName != nullptr)
            item->m_strFrom = message->lpOriginator->lpszName;
        if (message->lpszSubject != nullptr) item->m_strSubject = message->lpszSubject;
        if (message->lpszDateReceived != nullptr) item->m_strDate = message->lpszDateReceived;
        // A full re-read meets old unread messages too, so only a message added by a plain refresh
        // raises the alert.
        if (item->Unread() && m_bReRead == 0) g_bAlertPending = 1;
        InsertSorted(std::move(item));
        // The texts have been copied into the item by now; message must not be used after this.
        email::DisposeMessage(&ref, message);
    }
}

void CMailListBox::ResortMessageList() {
    // With the items moved out, FindItemByRef sees only those already put back. A repeat stays in
    // old and is freed with it.
    std::vector<std::unique_ptr<CMailItem>> old = std::move(m_items);
    m_items.clear();
    m_sortKeys.clear();
    for (std::unique_ptr<CMailItem>& item : old) {
        if (FindItemByRef(item->m_ref) >= 0) continue;  // a repeat of an entry already re-added
        InsertSorted(std::move(item));
    }
}

void CMailListBox::ClearMessageList(BOOL keepItems) {
    m_sortKeys.clear();
    if (!keepItems) DeleteAllItems();
    // Deleting from the end leaves the indexes still to be visited unchanged.
    for (int i = GetCount() - 1; i >= 0; --i) DeleteString(static_cast<UINT>(i));
}

void CMailListBox::DeleteAllItems() {
    while (!m_items.empty()) m_items.pop_back();
}

void CMailListBox::RememberSelection() {
    m_remembered.reset();
    // Without a selection the index is negative, ItemAt gives null and nothing is remembered.
    if (const CMailItem* item = ItemAt(GetCurSel())) m_remembered = item->m_ref;
}

// With post the selection is queued and takes effect after the current message is handled. The
// remembered reference is used up either way, even if its message is gone.
void CMailListBox::ReselectRemembered(BOOL post) {
    if (!m_remembered) return;
    const int found = FindItemByRef(*m_remembered);
    if (found >= 0) {
        if (post) {
            ::PostMessage(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        } else {
            SetCurSel(found);
        }
    }
    m_remembered.reset();
}

// Compares the key being added with an existing entry's, ignoring case. Adding "A" against "B"
// returns 1 under order 1 and -1 under order 0; equal keys give 0. Dates compare correctly as text
// because they run from year down to minute.
int CMailListBox::CompareItem(LPCOMPAREITEMSTRUCT compare) {
    if (m_pInsertingKey == nullptr || compare->itemID1 >= m_sortKeys.size()) return 0;
    const int r = lstrcmpi(m_pInsertingKey->c_str(), m_sortKeys[compare->itemID1].c_str());
    if (r == 0) return 0;
    if (m_nSortOrder == 1) return r < 0 ? 1 : -1;
    if (m_nSortOrder == 0) return r > 0 ? 1 : -1;
    return 0;
}

void CMailListBox::MeasureItem(LPMEASUREITEMSTRUCT measure) {
    CWnd* owner = GetParent();
    const HWND measured = owner != nullptr ? owner->m_hWnd : m_hWnd;
    HDC dc = ::GetDC(measured);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    ::ReleaseDC(measured, dc);
    // Text 16 high with an external leading of 1 gives rows of 17.
    measure->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading);
}

void CMailListBox::OnLButtonDblClk(UINT, CPoint) {
    OpenSelectedMessage();
    // The refresh then keeps the present entries and only adds new messages.
    m_bReRead = 0;
    RefreshMessageList(0);
    Invalidate(TRUE);
    if (crvmail::g_pMailWnd != nullptr) crvmail::g_pMailWnd->UpdateToolbarState();
}

void CMailListBox::ReadSavedSettings() {
    const CMailOptions& options = MailApp().m_options;
    m_nSortKey = static_cast<SHORT>(ReadMailSetting(options, IDS_KEY_SORT_FIELD, 2));
    m_nSortOrder = static_cast<SHORT>(ReadMailSetting(options, IDS_KEY_SORT_ORDER, 1));
    m_nLastIndex = static_cast<SHORT>(ReadMailSetting(options, IDS_KEY_LAST_MESSAGE, -1));
}

// Shown: the saved sort and selection are read; hidden when the window closes: they are written
// and the list is emptied.
void CMailListBox::OnShowWindow(BOOL bShow, UINT nStatus) {
    CListBox::OnShowWindow(bShow, nStatus);
    if (bShow) {
        ReadSavedSettings();
        return;
    }
    const CMailOptions& options = MailApp().m_options;
    WriteMailSetting(options, IDS_KEY_SORT_FIELD, m_nSortKey);
    WriteMailSetting(options, IDS_KEY_SORT_ORDER, m_nSortOrder);
    // The selection must be read before the list is emptied on the next line.
    WriteMailSetting(options, IDS_KEY_LAST_MESSAGE, GetCurSel());
    ClearMessageList(FALSE);
}

void CMailListBox::OnDestroy() {
    ClearMessageList(FALSE);
    CListBox::OnDestroy();
}
