/*
 * Shows the view's entry array as list lines and turns keys and double-clicks into work for other
 * windows. The line number is the link: EntryAt maps it to an entry, and both painting and the
 * selection go through that lookup, so array and lines must stay in the same order. Connecting is
 * only requested here by a posted command; the entry states are read and not changed. After the
 * list has scrolled, its top line is passed on to the grid.
 */
#include "groupsched/module/schedule_view/workgroup_list_box.h"

#include <cstring>

#include "afx/message_map.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/list_bitmaps.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "groupsched/module/schedule_view/schedule_view_resources.h"
#include "host/kvapi.h"

namespace {

constexpr const char* kListFace = "MS Sans Serif";
constexpr int kListPointSize = 9;
constexpr int kBoldStyle = 8;
constexpr int kMemberIndent = 8;
constexpr int kBitmapOffset = 2;
constexpr int kBitmapStep = 16;

// The picture is loaded and freed on every call. If it can't be loaded, nothing is drawn, but the
// caller still advances x, so the text keeps its column.
void DrawListBitmap(HDC dc, WORD id, int x, int top) {
    HBITMAP bitmap = ::LoadBitmap(ScheduleViewResources(), MAKEINTRESOURCE(id));
    if (!bitmap) return;
    kvapi_draw_bitmap(dc, bitmap, x + kBitmapOffset, top + kBitmapOffset, kListBitmapTransparent);
    ::DeleteObject(bitmap);
}

bool IsLoginName(const CWorkgroupEntry& entry) { return LoginNameText() == entry.name; }

}  // namespace

BEGIN_MESSAGE_MAP(CWorkgroupListBox, CListBox)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CWorkgroupListBox::CWorkgroupListBox(WorkgroupEntries* entries)
    : m_entries(entries),
      m_normalFont(kvapi_create_font(HDC(), kListFace, 0, 0, kListPointSize, 0)),
      m_boldFont(kvapi_create_font(HDC(), kListFace, 0, 0, kListPointSize, kBoldStyle)) {}

CWorkgroupListBox::~CWorkgroupListBox() {
    if (m_normalFont) ::DeleteObject(m_normalFont);
    if (m_boldFont) ::DeleteObject(m_boldFont);
}

BOOL CWorkgroupListBox::Create(CWnd* parentView, const RECT& rect) {
    return CListBox::Create(kWorkgroupListStyle, rect, parentView, IDC_WORKGROUP_LIST);
}

// Returns null for an index outside the array, so callers can pass on a list index without
// checking it first.
CWorkgroupEntry* CWorkgroupListBox::EntryAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_entries->size())) return nullptr;
    return (*m_entries)[static_cast<std::size_t>(index)];
}

CWorkgroupEntry* CWorkgroupListBox::GetSelectedEntry() {
    const int selected = GetCurSel();
    return selected == LB_ERR ? nullptr : EntryAt(selected);
}

// Searches from the end, so among duplicates the last line wins. The comparison is case-sensitive,
// and the result is null when nothing matches.
CWorkgroupEntry* CWorkgroupListBox::FindMemberEntry(int workgroupIndex, const char* name) {
    for (auto it = m_entries->rbegin(); it != m_entries->rend(); ++it) {
        CWorkgroupEntry* entry = *it;
        if (!entry->IsWorkgroup() && entry->workgroupIndex == workgroupIndex && std::strcmp(entry->name, name) == 0)
            return entry;
    }
    return nullptr;
}

void CWorkgroupListBox::InvalidateEntry(int index) {
    RECT rect;
    if (GetItemRect(index, &rect) != LB_ERR) InvalidateRect(&rect, TRUE);
}

void CWorkgroupListBox::InvalidateSelectedEntry() {
    RECT rect;
    // With no selection GetCurSel gives LB_ERR, the rectangle query fails for that index and
    // nothing is invalidated.
    if (GetItemRect(GetCurSel(), &rect) == LB_ERR) return;
    --rect.bottom;
    InvalidateRect(&rect, TRUE);
}

// Windows asks for the size of a fixed-height owner-drawn list once, while the list is created, so
// a later change of rowHeight does not reach the lines through here.
void CWorkgroupListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    CRect client;
    GetClientRect(&client);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(client.Width());
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(teamcal::SharedScheduleMetrics().rowHeight);
}

// The list keeps its strings and sorts by them itself; asked anyway, it orders the item texts.
int CWorkgroupListBox::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
    // Null item data counts as empty text, because strcmp must not get a null pointer.
    auto text = [](ULONG_PTR data) { return data ? reinterpret_cast<const char*>(data) : ""; };
    const int order = std::strcmp(text(lpCompareItemStruct->itemData1), text(lpCompareItemStruct->itemData2));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void CWorkgroupListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    // For an empty list Windows passes an itemID of -1; EntryAt then gives null, and only the
    // background and the focus rectangle can be drawn.
    const CWorkgroupEntry* entry = EntryAt(static_cast<int>(draw.itemID));
    if (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        ::FillRect(draw.hDC, &draw.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (entry) DrawContent(draw.hDC, draw.rcItem, *entry, selected);
    }
    // DrawFocusRect inverts pixels, so the same call shows the rectangle or removes it when the
    // focus changes. A full redraw has just painted over any old rectangle and needs a new one
    // only if the line has the focus. The two cases share a single call, as a second one would
    // erase the first.
    const bool focusToggled = draw.itemAction & ODA_FOCUS;
    const bool focusDrawn = (draw.itemAction & ODA_DRAWENTIRE) && (draw.itemState & ODS_FOCUS);
    if (focusToggled || focusDrawn) ::DrawFocusRect(draw.hDC, &draw.rcItem);
}

// Lays the line out from left to right. With item.left 0, a member has its access picture at 8,
// its kind picture at 24 and its name at 40; a workgroup has its kind picture at 0 and its name at
// 16. The pictures themselves sit kBitmapOffset further in. Mode, font and colour are put back at
// the end because the device context belongs to the caller.
void CWorkgroupListBox::DrawContent(HDC dc, const RECT& item, const CWorkgroupEntry& entry, bool selected) {
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    int x = item.left;
    if (!entry.IsWorkgroup()) {
        x += kMemberIndent;
        DrawListBitmap(dc, AccessBitmapOf(entry.state, entry.accessLevel), x, item.top);
        x += kBitmapStep;
    }
    DrawListBitmap(dc, KindBitmapOf(entry.kind), x, item.top);
    x += kBitmapStep;
    HGDIOBJ oldFont = ::SelectObject(dc, entry.IsWorkgroup() ? m_boldFont : m_normalFont);
    const int length = static_cast<int>(std::strlen(entry.name));
    // Without an output function GrayString takes its data argument as the text itself and draws
    // it in the selected font, so the font must be selected before this branch.
    if (entry.IsWorkgroup() && entry.state == kWorkgroupNotAvailable) {
        ::GrayString(dc, ::GetSysColorBrush(COLOR_GRAYTEXT), nullptr, reinterpret_cast<LPARAM>(entry.name), length, x,
                     item.top, 0, 0);
    } else {
        const COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT text{x, item.top, item.right, item.bottom};
        ::DrawText(dc, entry.name, length, &text, DT_SINGLELINE | DT_VCENTER);
        ::SetTextColor(dc, oldColour);
    }
    ::SelectObject(dc, oldFont);
    ::SetBkMode(dc, oldMode);
}

void CWorkgroupListBox::OnSetFocus(CWnd* pOldWnd) {
    CListBox::OnSetFocus(pOldWnd);
    // Gives Enter a line to act on when the list gets the focus for the first time; an empty list
    // stays without a selection.
    if (GetCount() > 0 && GetCurSel() == LB_ERR) SetCurSel(0);
}

void CWorkgroupListBox::ActivateSelectedEntry() {
    const CWorkgroupEntry* entry = GetSelectedEntry();
    if (!entry) return;
    // Zero means no command: a workgroup in a state other than the three tested below posts
    // nothing.
    UINT command = 0;
    if (entry->IsWorkgroup()) {
        if (entry->state == kWorkgroupCollapsed || entry->state == kWorkgroupNotAvailable) command = kConnectCommand;
        if (entry->state == kWorkgroupExpanded) command = kDisconnectCommand;
    } else {
        // The condition groups as (own name or not connected), so the user's own line asks to
        // connect whatever its state, while another member's line toggles.
        command = IsLoginName(*entry) || entry->state == kMemberNotConnected ? kConnectCommand : kDisconnectCommand;
    }
    // Posted, not sent, so that the key or mouse handler returns before the command runs.
    if (command != 0) ::PostMessage(teamcal::ModuleWindow(), WM_COMMAND, command, 0);
}

CScheduleGrid* CWorkgroupListBox::Grid() const {
    CWnd* view = GetParent();
    HWND grid = view ? ::GetDlgItem(view->m_hWnd, static_cast<int>(IDC_SCHEDULE_GRID)) : HWND();
    // Only a window object already attached to the handle is accepted; a temporary wrapper would
    // not be the real grid. The cast gives null for an object of another class.
    return grid ? dynamic_cast<CScheduleGrid*>(CWnd::FromHandlePermanent(grid)) : nullptr;
}

void CWorkgroupListBox::GridFollowsTopLine(bool recomputeRange) {
    CScheduleGrid* grid = Grid();
    if (!grid) return;
    grid->SetTopRow(GetTopIndex());
    if (recomputeRange) grid->UpdateScrollRange();
}

void CWorkgroupListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    switch (nChar) {
        case VK_RETURN: ActivateSelectedEntry(); return;
        case VK_TAB:
            if (CScheduleGrid* grid = Grid()) grid->SetFocus();
            return;
        case VK_LEFT:
        case VK_RIGHT: {
            CWnd* view = GetParent();
            HWND bar = view ? ::GetDlgItem(view->m_hWnd, static_cast<int>(IDC_HORIZONTAL_SCROLL)) : HWND();
            // The view gets the same kind of message its horizontal scroll bar would send. The
            // base class is left out, since a list box would move its selection on these keys.
            if (view)
                view->SendMessage(WM_HSCROLL, nChar == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT,
                                  MAKELPARAM(0, HandleWord(bar)));
            return;
        }
        default:
            // Whatever scrolled the list (the arrows, Page Up and Down, Home, End) takes the grid along.
            CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
            // Must follow the base call, because the top index is only right once the list has
            // scrolled.
            GridFollowsTopLine(true);
    }
}

void CWorkgroupListBox::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CListBox::OnLButtonDblClk(nFlags, point);
    // Acts on the selected line and not on the point, so the base class handles the click first.
    ActivateSelectedEntry();
}

void CWorkgroupListBox::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    CListBox::OnVScroll(nSBCode, nPos, pScrollBar);
    GridFollowsTopLine(false);
}
