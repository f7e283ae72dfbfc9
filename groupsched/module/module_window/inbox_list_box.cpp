/*
 * Keeps the requests in a vector parallel to the list box's lines, so a line's index is also its
 * item's index. Adding, removing and clearing therefore change both together. DrawItem takes its
 * texts from the item, not from the list box string, and an unread status selects the bold font
 * and the icon. RedrawLine calls that same DrawItem directly, so a changed status shows without
 * replacing the line.
 */
#include "groupsched/module/module_window/inbox_list_box.h"

#include <new>
#include <string>

#include "afx/gdi.h"
#include "afx/globals.h"
#include "afx/message_map.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/module_window/inbox_columns.h"
#include "groupsched/module/module_window/inbox_unread_bitmap.h"
#include "groupsched/module/module_window/schedule_view_focus.h"
#include "groupsched/requests/request_panes.h"
#include "host/host_records.h"
#include "host/kvapi.h"

namespace {

constexpr const char* kInboxFace = "MS Sans Serif";
constexpr int kInboxPointSize = 9;
constexpr int kBoldStyle = 8;
constexpr int kUnreadIconTop = 3;

// The line's text for the list box itself: description and maker.
CString LineText(const WGREQUEST& request) {
    CString text;
    text.Format("%s\t%s", FieldText(request.appointment.description).c_str(), FieldText(request.maker).c_str());
    return text;
}

CString DateText(LONG day) {
    TAGDATESTRUCT date{};
    // The parts are written without leading zeros: month 3, day 7 of 1996 gives 3-7-1996.
    kvapi_day_to_date(day, &date);
    CString text;
    text.Format("%d-%d-%d", date.month, date.day, date.year);
    return text;
}

void DrawUnreadIcon(HDC dc, int lineTop) {
    HBITMAP icon = ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(IDB_INBOX_UNREAD));
    // Without the bitmap the line still shows as unread by its bold font.
    if (!icon) return;
    kvapi_draw_bitmap(dc, icon, kUnreadIconLeft, lineTop + kUnreadIconTop, kInboxUnreadTransparent);
    ::DeleteObject(icon);
}

}  // namespace

BEGIN_MESSAGE_MAP(CInboxListBox, CListBox)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CInboxListBox::CInboxListBox()
    : m_boldFont(kvapi_create_font(HDC(), kInboxFace, 0, 0, kInboxPointSize, kBoldStyle)),
      m_normalFont(kvapi_create_font(HDC(), kInboxFace, 0, 0, kInboxPointSize, 0)) {}

CInboxListBox::~CInboxListBox() {
    if (m_boldFont) ::DeleteObject(m_boldFont);
    if (m_normalFont) ::DeleteObject(m_normalFont);
}

SHORT CInboxListBox::AddInboxItem(std::unique_ptr<WGINBOXITEM> item) {
    const auto index = static_cast<SHORT>(m_items.size());
    // Index -1 appends and bypasses the LBS_SORT order that AddString would apply; a sorted insert
    // would put the lines out of step with m_items. The text is built here, before the item is
    // moved away.
    InsertString(-1, LineText(item->request));
    m_items.push_back(std::move(item));
    return index;
}

WGINBOXITEM* CInboxListBox::AddInboxRequest(const WGREQUEST& request, SHORT workgroupIndex, LONG recordNumber) {
    std::unique_ptr<WGINBOXITEM> item(new (std::nothrow) WGINBOXITEM(&request, workgroupIndex, recordNumber));
    if (!item) return nullptr;
    // The pointer survives the move because the vector holds unique_ptrs: when it grows, the items
    // themselves stay put. It is valid until the item is removed or the inbox is cleared.
    WGINBOXITEM* added = item.get();
    AddInboxItem(std::move(item));
    return added;
}

void CInboxListBox::RemoveInboxItem(int index) {
    // Also accepts the -1 of a failed FindInboxItem, and then removes nothing.
    if (index < 0 || index >= InboxItemCount()) return;
    m_items.erase(m_items.begin() + index);
    DeleteString(static_cast<UINT>(index));
}

WGINBOXITEM* CInboxListBox::GetInboxItem(int index) const {
    // A GetCurSel result of LB_ERR, which is -1, gives null here too.
    return index >= 0 && index < InboxItemCount() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

void CInboxListBox::ClearInbox() {
    m_items.clear();
    ResetContent();
}

void CInboxListBox::RemoveInboxMatch(const WGREQUEST& request) {
    for (int index = InboxItemCount() - 1; index >= 0; --index) {
        if (teamcal::IsInboxMatch(m_items[static_cast<std::size_t>(index)]->request, request)) {
            RemoveInboxItem(index);
            return;
        }
    }
}

int CInboxListBox::FindInboxItem(const WGINBOXITEM& item) const {
    for (int index = InboxItemCount() - 1; index >= 0; --index) {
        const WGINBOXITEM& entry = *m_items[static_cast<std::size_t>(index)];
        // Record numbers belong to one workgroup's request files, so the same number in two
        // workgroups means two different requests.
        if (entry.workgroupIndex == item.workgroupIndex && entry.recordNumber == item.recordNumber &&
            teamcal::IsInboxMatch(entry.request, item.request))
            return index;
    }
    return -1;
}

bool CInboxListBox::HasUnread() const {
    // The same test by which DrawItem chooses the bold font.
    for (const auto& item : m_items)
        if (item->request.status == kStatusNew) return true;
    return false;
}

void CInboxListBox::RedrawLine(int index) {
    if (!GetInboxItem(index)) return;
    CClientDC dc(this);
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_LISTBOX;
    draw.CtlID = IDC_INBOX_LIST;
    draw.itemID = static_cast<UINT>(index);
    // Asks for the whole line, which also makes DrawItem paint the unread icon.
    draw.itemAction = ODA_DRAWENTIRE;
    const bool focused = ::GetFocus() == m_hWnd && GetCaretIndex() == index;
    // GetSel returns LB_ERR (-1) on failure, so the test is for above zero, not for nonzero.
    draw.itemState = (GetSel(index) > 0 ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0);
    draw.hwndItem = m_hWnd;
    draw.hDC = dc;
    GetItemRect(index, &draw.rcItem);
    DrawItem(&draw);
}

void CInboxListBox::OnSetFocus(CWnd* pOldWnd) {
    CListBox::OnSetFocus(pOldWnd);
    // Gives the keyboard a line to start from; an existing selection is kept and an empty list is
    // left alone.
    if (GetCount() > 0 && GetCurSel() == LB_ERR) SetCurSel(0);
}

// Tab leaves the inbox for the schedule view.
void CInboxListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_TAB) {
        FocusScheduleView();
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInboxListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    CRect client;
    GetClientRect(&client);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(client.Width());
    // With LBS_OWNERDRAWFIXED this one height holds for all lines.
    lpMeasureItemStruct->itemHeight = kPaneLineHeight;
}

void CInboxListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    const WGINBOXITEM* item = GetInboxItem(static_cast<int>(draw.itemID));
    // An empty list box can still ask for drawing to show the focus, with an itemID of -1; the
    // line is then drawn without texts or font.
    if (!item) {
        DrawPaneLine(draw, kInboxLineColumns, {}, HFONT());
        return;
    }
    const WGREQUEST& request = item->request;
    const bool unread = request.status == kStatusNew;
    const std::string description = FieldText(request.appointment.description);
    const std::string maker = FieldText(request.maker);
    const CString date = DateText(request.appointment.date);
    char slot[kSlotTextSize];
    FormatSlotTime(request.appointment.startSlot, slot);
    const std::string invitee = FieldText(request.appointment.member);
    // The order must follow kInboxLineColumns. The pointers refer to the locals above, which have
    // to live until DrawPaneLine returns.
    const char* const texts[] = {description.c_str(), maker.c_str(), date, slot, invitee.c_str()};
    DrawPaneLine(draw, kInboxLineColumns, texts, unread ? m_boldFont : m_normalFont);
    // A call for a focus change alone does not draw the icon again.
    if (unread && (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) DrawUnreadIcon(draw.hDC, draw.rcItem.top);
}
