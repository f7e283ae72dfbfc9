// The messages an owner-drawn list sends to the parent of the control it speaks for.
#include "controls/list_box/list_box.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

UINT IdOf(const ListOwner& owner) { return static_cast<UINT>(GetDlgCtrlID(owner.control)); }

// SendMessage returns only when the parent has handled the message, so the callers can pass
// structures on their own stack and read the answers from them. The parent is that of
// owner.control, which need not be the list window itself.
LRESULT SendToOwner(const ListOwner& owner, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetParent(owner.control), message, wParam, lParam);
}

}  // namespace

int MeasureItem(const ListOwner& owner, int index, ULONG_PTR data, int defaultHeight) {
    RECT client{};
    GetClientRect(owner.control, &client);
    MEASUREITEMSTRUCT measure;
    measure.CtlType = owner.type;
    measure.CtlID = IdOf(owner);
    measure.itemID = static_cast<UINT>(index);
    measure.itemWidth = static_cast<UINT>(client.right);
    // Filled in beforehand, so a parent that leaves the structure alone gets the default height;
    // an answer of 0 falls back to it as well.
    measure.itemHeight = static_cast<UINT>(defaultHeight);
    measure.itemData = data;
    SendToOwner(owner, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    return measure.itemHeight > 0 ? static_cast<int>(measure.itemHeight) : defaultHeight;
}

// A negative answer means that the existing item sorts before the new one, the sense
// SortedPosition expects.
int CompareWithOwner(const ListOwner& owner, int existing, ULONG_PTR existingData, ULONG_PTR newData) {
    COMPAREITEMSTRUCT compare;
    compare.CtlType = owner.type;
    compare.CtlID = IdOf(owner);
    compare.hwndItem = owner.control;
    compare.itemID1 = static_cast<UINT>(existing);
    compare.itemData1 = existingData;
    // The new item has no index yet, so -1 stands in and the owner must go by its data.
    compare.itemID2 = static_cast<UINT>(-1);
    compare.itemData2 = newData;
    return static_cast<int>(SendToOwner(owner, WM_COMPAREITEM, compare.CtlID, reinterpret_cast<LPARAM>(&compare)));
}

void DeleteItemWithOwner(const ListOwner& owner, int index, ULONG_PTR data) {
    DELETEITEMSTRUCT deleted;
    deleted.CtlType = owner.type;
    deleted.CtlID = IdOf(owner);
    deleted.itemID = static_cast<UINT>(index);
    deleted.hwndItem = owner.control;
    deleted.itemData = data;
    SendToOwner(owner, WM_DELETEITEM, deleted.CtlID, reinterpret_cast<LPARAM>(&deleted));
}

// Leaves the items in place, so each is reported under its true index; the caller clears them
// afterwards.
void DeleteAllWithOwner(const ListBoxState& s) {
    if (!IsOwnerDrawn(s)) return;
    for (int i = 0; i < s.items.Count(); ++i) DeleteItemWithOwner(s.owner, i, s.items[i].data);
}

// KeyDown acts on the answer: -2 ends the key's handling, 0 or more is the item to move to, and -1
// leaves the key to the list.
int VirtualKeyToItem(const ListOwner& owner, HWND list, UINT virtualKey, int caret) {
    // Without an owner window nobody answers: the list does its default.
    if (!GetParent(owner.control)) return -1;
    return static_cast<int>(SendToOwner(owner, WM_VKEYTOITEM, virtualKey,
                                        MAKELPARAM(HandleWord(list), static_cast<WORD>(caret))));
}

}  // namespace layer::controls
