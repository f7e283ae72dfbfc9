// CInboxListBox: the inbox pane's owner-drawn list, one line for each request that waits for the
// user's answer. It owns its items (one per line, in line order) and draws each line in the
// pane's columns: bold with the unread icon while the request is unread, normal once read.
#pragma once

#include <memory>
#include <vector>

#include "afx/controls.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/data/records/wg_request.h"

#pragma GCC visibility push(hidden)

constexpr DWORD kInboxListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                                  LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_USETABSTOPS |
                                  LBS_NOINTEGRALHEIGHT;
static_assert(kInboxListStyle == 0x50A101D3);

class CInboxListBox : public CListBox {
public:
    CInboxListBox();
    ~CInboxListBox() override;

    // Appends the item's line at the end (not sorted in) and takes the item; its index.
    SHORT AddInboxItem(std::unique_ptr<WGINBOXITEM> item);
    // A new item of the three, added; null (and nothing added) when no memory can be had.
    WGINBOXITEM* AddInboxRequest(const WGREQUEST& request, SHORT workgroupIndex, LONG recordNumber);
    // Frees the item at the index and deletes its line.
    void RemoveInboxItem(int index);
    // The item at the index; null when there is none.
    WGINBOXITEM* GetInboxItem(int index) const;
    int InboxItemCount() const { return static_cast<int>(m_items.size()); }
    // Frees every item and empties the list.
    void ClearInbox();
    // Takes out the last item for which IsInboxMatch(item, request) holds; nothing when none does.
    void RemoveInboxMatch(const WGREQUEST& request);
    // The index of the line that stands for the same record as the item (workgroup, record number
    // and IsInboxMatch), -1 when none does.
    int FindInboxItem(const WGINBOXITEM& item) const;
    bool HasUnread() const;
    // Draws the line again whole, as it now stands.
    void RedrawLine(int index);
    HFONT NormalFont() const { return m_normalFont; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void OnSetFocus(CWnd* pOldWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<WGINBOXITEM>> m_items;
    HFONT m_boldFont;
    HFONT m_normalFont;
};

#pragma GCC visibility pop
