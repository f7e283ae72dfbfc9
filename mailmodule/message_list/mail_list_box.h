// CMailListBox: the mail window's sorted, owner-drawn list of the messages of every logged-in
// service, one CMailItem per entry, sorted by sender, subject or date in either order. It carries
// out the operations on the selected message, counts the unread ones, keeps its selection across
// refreshes by message reference, its sort and selection in the settings, and mails the host
// records dropped on it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "afx/controls.h"
#include "host/host_records.h"
#include "mailmodule/dropped_records/drag_protocol.h"
#include "mailmodule/dropped_records/drop_state.h"
#include "mailmodule/message_list/mail_item.h"

#pragma GCC visibility push(hidden)

class CMailListBox : public CListBox {
public:
    CMailListBox();
    ~CMailListBox() override;

    // The list's own control styles (sorted by CompareItem, owner-drawn, no strings).
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL |
                                    LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT |
                                    LBS_WANTKEYBOARDINPUT;

    SHORT m_bReRead = 1;
    SHORT m_nSortKey = 2;
    SHORT m_nSortOrder = 1;
    SHORT m_nLastIndex = -1;  // -2: the selection is kept by reference after each refresh

    // Re-reads everything (m_bReRead) or adds the messages not yet listed; with resort and items,
    // only sorts them anew.
    void RefreshMessageList(BOOL resort);
    // The sort and the selection saved when the last list was hidden. A list made visible reads
    // them as it is shown; the window reads them at once, as a visible list is not shown again.
    void ReadSavedSettings();
    void RememberSelection();
    void ReselectRemembered(BOOL post);
    bool HasRemembered() const { return m_remembered.has_value(); }
    // The first entry naming the reference, or -1.
    int FindItemByRef(const EmlEnumRef& ref) const;
    const CMailItem* ItemAt(int index) const;
    int ItemCount() const { return static_cast<int>(m_items.size()); }

    void OpenSelectedMessage();
    void ReplySelectedMessage();
    void ForwardSelectedMessage();
    SHORT PrintSelectedMessage();
    SHORT DeleteSelectedMessage();
    // The unread messages among the listed ones, as their services tell now.
    SHORT CountUnreadMessages();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT) override {}
    // The host's drag messages and the mailing of a drop (mail_list_drop.cpp), then the rest.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Mails the pending drop with the send dialog; the send's result, 0 with none pending.
    SHORT SendDroppedItem();

protected:
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void FillMessageList();
    void ResortMessageList();
    void ClearMessageList(BOOL keepItems);
    void DeleteAllItems();
    // Adds an entry for the item at the place its key sorts to; the item goes into m_items there.
    void InsertSorted(std::unique_ptr<CMailItem> item);
    void DrawMessageItem(const DRAWITEMSTRUCT& draw, const CMailItem& item);
    void SelectAndFocus(int index);
    EmlEnumRef* SelectedRef(int* selection);

    // Copies the dropped record and reads its notes, then posts the sending; 0 when refused.
    LRESULT DropRecord(const DRAGHEADER& header);

    std::vector<std::string> m_sortKeys;
    std::vector<std::unique_ptr<CMailItem>> m_items;
    std::optional<EmlEnumRef> m_remembered;
    const std::string* m_pInsertingKey = nullptr;  // the key of the entry being added
    crvmail::DropState m_drop;
    crvmail::DragFormats m_formats;
};

#pragma GCC visibility pop
