/*
 * Fills an owner-drawn list box from the user's outbox list and lets him edit or withdraw the
 * selected request. Line n of the list box always belongs to m_items[n]: loading, removing and
 * clearing change both sides together, and drawing and the commands go through Request to find the
 * record behind a line. Editing and deleting check for a login first, then for a selection, and
 * take the site lock before they touch shared data. Edits are shown by reloading the list, while a
 * deletion drops just its own line.
 */
#include "groupsched/module/module_window/outbox_list_box.h"

#include <new>
#include <string>

#include "afx/cmdtarget.h"
#include "afx/message_map.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/edit_group_appt_dlg.h"
#include "groupsched/module/module_window/outbox_columns.h"
#include "groupsched/module/module_window/outbox_texts.h"
#include "groupsched/module/module_window/schedule_view_focus.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_key_walk.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/withdraw_request.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "host/module_contract.h"

namespace {

// LBS_HASSTRINGS is absent, so the list box keeps a pointer for each line instead of copying text.
// LBS_NOINTEGRALHEIGHT lets it take exactly the height the pane gives it, even if the last line is
// cut.
constexpr DWORD kOutboxListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                                   LBS_SORT | LBS_OWNERDRAWFIXED | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT;
static_assert(kOutboxListStyle == 0x50A10193);

constexpr const char* kOutboxFace = "MS Sans Serif";
constexpr int kOutboxPointSize = 9;
constexpr int kNormalStyle = 0;

// "month-day-year" of the day number.
std::string DateText(LONG day) {
    // No zero padding: month 3, day 7, year 1998 gives "3-7-1998".
    TAGDATESTRUCT date{};
    kvapi_day_to_date(day, &date);
    return std::to_string(date.month) + "-" + std::to_string(date.day) + "-" + std::to_string(date.year);
}

}  // namespace

BEGIN_MESSAGE_MAP(COutboxListBox, CListBox)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

COutboxListBox::COutboxListBox(CWorkgroupListBox* workgroupList) : m_workgroupList(workgroupList) {}

COutboxListBox::~COutboxListBox() {
    // The list owns its font. The pane destroys the list's window before it releases this object,
    // so no window is left drawing with the font.
    if (m_font) ::DeleteObject(m_font);
}

BOOL COutboxListBox::Create(CWnd* pParent, const RECT& rect) {
    m_font = kvapi_create_font(HDC(), kOutboxFace, 0, 0, kOutboxPointSize, kNormalStyle);
    return CListBox::Create(kOutboxListStyle, rect, pParent, kControlId);
}

void COutboxListBox::ReloadOutbox() {
    CWaitCursor wait;
    ClearOutbox();
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox || !outbox->HandlesOpen()) return;
    RequestKeyWalk walk(outbox->KeyHandle(), "", kOutboxKeyLength);
    for (bool found = walk.First(); found; found = walk.Next()) {
        std::unique_ptr<WGREQUEST> request(new (std::nothrow) WGREQUEST);
        if (!request) return;
        // A record that cannot be read is skipped and the walk goes on; running out of memory
        // instead ends the load with the lines listed so far.
        if (access_read_record(outbox->DataHandle(), walk.RecordNumber(), request.get()) == ACCESS_OK)
            AddOutboxItem(std::move(request));
    }
}

SHORT COutboxListBox::AddOutboxItem(std::unique_ptr<WGREQUEST> request) {
    // Index -1 appends, and InsertString does not sort even under LBS_SORT. That keeps the key
    // order of the walk and the match with m_items; AddString could place the line elsewhere. The
    // stored pointer leads into the request on the heap, so it stays valid when the unique_ptr
    // moves into the vector.
    const int index = InsertString(-1, reinterpret_cast<LPCSTR>(request->appointment.description));
    // LB_ERR and LB_ERRSPACE are negative. The request is then freed on return and m_items stays
    // in step with the lines.
    if (index < 0) return static_cast<SHORT>(index);
    m_items.push_back(std::move(request));
    return static_cast<SHORT>(index);
}

void COutboxListBox::RemoveOutboxItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    // Both sides lose the same index, so the later requests and lines move up together.
    m_items.erase(m_items.begin() + index);
    DeleteString(static_cast<UINT>(index));
}

void COutboxListBox::ClearOutbox() {
    m_items.clear();
    ResetContent();
}

const WGREQUEST* COutboxListBox::Request(int index) const {
    return index >= 0 && index < static_cast<int>(m_items.size()) ? m_items[static_cast<std::size_t>(index)].get()
                                                                  : nullptr;
}

bool COutboxListBox::AvailableOnline() const {
    if (teamcal::IsLoggedIn()) return true;
    ::MessageBeep(MB_ICONASTERISK);
    teamcal::TimerMessageBox(m_hWnd, teamcal::kOfflineString.text, teamcal::kInvalidOperationCaption,
                             MB_OK | MB_ICONINFORMATION);
    return false;
}

// The dialog is made under the site lock and run without it (it takes its own to send); after
// OK the module window updates and the outbox shows the request as it now stands.
void COutboxListBox::EditRequest() {
    if (!AvailableOnline()) return;
    const WGREQUEST* selected = Request(GetCurSel());
    if (!selected) return;
    if (!BEGINSITELOCK(TRUE, TRUE, teamcal::kEditRequestOperation, nullptr)) return;
    // Stopped once the lock is held, so the early returns above have no timer to restart; the
    // result makes sure that a timer which was not running stays stopped.
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    // The dialog works on this local object, because the listed requests are destroyed by any
    // reload of the outbox.
    WGREQUEST request(selected);
    CEditGroupApptDlg dialog(&request, m_workgroupList, this);
    ENDSITELOCK();
    if (dialog.DoModal() == IDOK) {
        MSG waiting;
        // Messages that are already waiting are dispatched before the update is posted and the
        // list is rebuilt.
        while (::PeekMessage(&waiting, HWND(), 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&waiting);
            ::DispatchMessage(&waiting);
        }
        // Posted, not sent: the update runs from the message loop, after this handler has
        // returned.
        if (teamcal::HasModuleWindow()) ::PostMessage(teamcal::ModuleWindow(), UM_NETWORKUPDATE, 0, 0);
        ReloadOutbox();
    }
    if (timerWasRunning) teamcal::StartNetworkTimer();
}

void COutboxListBox::DeleteRequest() {
    if (!AvailableOnline()) return;
    const int index = GetCurSel();
    const WGREQUEST* request = Request(index);
    if (!request) return;
    const int answer = teamcal::TimerMessageBox(m_hWnd, teamcal::kNotifyInviteesString.text,
                                                teamcal::kConfirmDeleteCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
    // Yes and No both withdraw the request and differ in the notification only. The question comes
    // before the site lock, so the lock is not held while the user decides.
    if (answer == IDCANCEL) return;
    if (!BEGINSITELOCK(TRUE, TRUE, teamcal::kDeleteRequestOperation, nullptr)) return;
    // A withdrawal that could not reach the site's records keeps its line for another try.
    if (WithdrawRequest(request, answer == IDYES ? TRUE : FALSE)) {
        ::PostMessage(teamcal::ModuleWindow(), UM_NETWORKUPDATE, 0, 0);
        // Last use of the request: this destroys the object that WithdrawRequest was given, so it
        // must follow that call.
        RemoveOutboxItem(index);
    }
    ENDSITELOCK();
}

void COutboxListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The three handled keys return without reaching the list box's own handler.
    switch (nChar) {
        case VK_DELETE: DeleteRequest(); return;
        case VK_RETURN: EditRequest(); return;
        case VK_TAB: FocusScheduleView(); return;
        default: CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void COutboxListBox::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // The base handler goes first, so the list box has dealt with the click before EditRequest
    // reads the selection and opens a modal dialog.
    CListBox::OnLButtonDblClk(nFlags, point);
    EditRequest();
}

// Asked once for a fixed-height owner-drawn list, so this height holds for all its lines.
void COutboxListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    CRect client;
    GetClientRect(&client);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(client.Width());
    lpMeasureItemStruct->itemHeight = kPaneLineHeight;
}

void COutboxListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // For an empty list the item id is -1, which gives no request and empty texts; DrawPaneLine
    // then draws the focus rectangle alone.
    const WGREQUEST* request = Request(static_cast<int>(lpDrawItemStruct->itemID));
    std::string description, date;
    char time[kSlotTextSize] = "";
    if (request) {
        description = FieldText(request->appointment.description);
        date = DateText(request->appointment.date);
        FormatSlotTime(request->appointment.startSlot, time);
    }
    // In the order of kOutboxColumns. The pointers borrow from the local strings, which live until
    // the line is drawn.
    const char* const texts[] = {description.c_str(), date.c_str(), time};
    DrawPaneLine(*lpDrawItemStruct, kOutboxColumns, texts, m_font);
}
