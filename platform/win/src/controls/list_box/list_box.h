// The list box control (internal): its state and the parts of its window procedure, shared with
// the combo box, whose list is a list box speaking for the combo.
#pragma once

#include <memory>
#include <vector>

#include "controls/list_box/list_box_items.h"
#include "controls/list_box/list_box_layout.h"
#include "win/owner_draw.h"
#include "win/window.h"

namespace layer::controls {

// The control a list speaks for in owner messages (WM_MEASUREITEM, WM_COMPAREITEM,
// WM_DELETEITEM, WM_VKEYTOITEM), which go to that control's parent with its id; it also takes
// the focus when the list is clicked. A list box speaks for itself, a combo box's list for the
// combo.
struct ListOwner {
    HWND control;
    UINT type = ODT_LISTBOX;
};

struct ListBoxState {
    HWND self;
    ListOwner owner;
    DWORD style = 0;             // as created
    HFONT font;
    int itemHeight = 1;          // every item's height unless LBS_OWNERDRAWVARIABLE
    int top = 0;
    ListItems items;
    std::vector<int> tabStops;   // dialog units, for drawing
    bool tracking = false;       // the button is held after a press in the list
    std::vector<int> selectionAtPress;
};

// The state of a live list box (shared, so a handler keeps it while the owner reacts).
std::shared_ptr<ListBoxState> FindListBox(HWND hwnd);
LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// WM_CREATE of a list box that speaks for `owner`.
LRESULT CreateListBox(HWND hwnd, const CREATESTRUCT& create, ListOwner owner);

bool IsOwnerDrawn(const ListBoxState& s);
bool HasStrings(const ListBoxState& s);
bool IsMultiSelect(const ListBoxState& s);  // LBS_MULTIPLESEL or LBS_EXTENDEDSEL
ListGeometry GeometryOf(const ListBoxState& s);
// The top index, clamped; the scroll bar follows it.
void SetTop(ListBoxState& s, int top);
// After a change of items, heights or size: clamps the top index and marks the list for painting.
void Refresh(ListBoxState& s);
// Scrolls the least so that the item is fully shown.
void ShowItem(ListBoxState& s, int index);
// Sends LBN_SELCHANGE when the list has LBS_NOTIFY and the selection differs from `before`.
void NotifyIfSelectionChanged(const ListBoxState& s, const std::vector<int>& before);

// Ends a press of the left button in the list (released, or the focus gone meanwhile): lets the
// mouse go and sends LBN_SELCHANGE when the press changed the selection.
void EndPress(ListBoxState& s);

// LB_* messages (list_box_messages.cpp), and mouse, keyboard and scroll-bar input
// (list_box_input.cpp). Each returns false when the message is not one of its own.
bool HandleListMessage(ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
bool HandleListInput(ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Owner messages (list_box_owner.cpp).
int MeasureItem(const ListOwner& owner, int index, ULONG_PTR data, int defaultHeight);
int CompareWithOwner(const ListOwner& owner, int existing, ULONG_PTR existingData, ULONG_PTR newData);
void DeleteItemWithOwner(const ListOwner& owner, int index, ULONG_PTR data);
// WM_DELETEITEM for each item of an owner-drawn list, first to last (before they go).
void DeleteAllWithOwner(const ListBoxState& s);
// The owner's answer to WM_VKEYTOITEM: -2 handled, -1 default, else an item index.
int VirtualKeyToItem(const ListOwner& owner, HWND list, UINT virtualKey, int caret);

// A 16-bit item index as the deliverables pass it (-1 as 0xFFFF or as a full -1).
inline int ItemIndex(std::intptr_t packed) { return static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(packed))); }

}  // namespace layer::controls
