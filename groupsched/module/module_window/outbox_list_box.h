// COutboxListBox: the outbox pane's list, one line per request the user has sent, read from his
// outbox list in key order (day, start slot, description). It owns the requests it lists; each
// line's item data is its request's description. Delete withdraws the selected request, Enter and
// a double-click are to edit it.
#pragma once

#include <memory>
#include <vector>

#include "afx/controls.h"
#include "groupsched/data/records/wg_request.h"

#pragma GCC visibility push(hidden)

class CWorkgroupListBox;

class COutboxListBox : public CListBox {
public:
    static constexpr UINT kControlId = 1005;

    // The schedule view's workgroup list, handed to the edit dialog; null while the view has none.
    explicit COutboxListBox(CWorkgroupListBox* workgroupList);
    ~COutboxListBox() override;

    using CListBox::Create;
    // The owner-drawn list, without strings, in the rectangle of the parent; its font made.
    BOOL Create(CWnd* pParent, const RECT& rect);

    // Lists the outbox list again, with the wait cursor; an outbox list that does not open leaves
    // the list empty.
    void ReloadOutbox();
    // Appends a line for the request (the list takes it); its index.
    SHORT AddOutboxItem(std::unique_ptr<WGREQUEST> request);
    void RemoveOutboxItem(int index);
    void ClearOutbox();
    // The request of the line; null for an index out of range.
    const WGREQUEST* Request(int index) const;
    HFONT Font() const { return m_font; }

    // Offline both refuse with string 29; without a selected line they do nothing.
    void EditRequest();
    // Asks whether the invitees are told (string 23: Yes, No or Cancel), withdraws the selected
    // request under the site lock, tells the module window (UM_NETWORKUPDATE) and removes its line.
    void DeleteRequest();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // False, after the offline box, while the user is not logged in.
    bool AvailableOnline() const;

    std::vector<std::unique_ptr<WGREQUEST>> m_items;
    CWorkgroupListBox* m_workgroupList;  // for the edit dialog
    HFONT m_font = HFONT();
};

#pragma GCC visibility pop
