// The combo box control (internal): its state and the parts of its window procedure. The items
// live in the combo's list, a list box of the "ComboLBox" class speaking for the combo: a visible
// child under the field of a simple combo, a hidden pop-up of a drop-down one. CB_* messages are
// answered by passing them on to that list.
#pragma once

#include <memory>

#include "win/window.h"

namespace layer::controls {

struct ComboState {
    HWND self;
    HWND list;
    HWND edit;                // CBS_SIMPLE and CBS_DROPDOWN
    DWORD style = 0;          // as created
    HFONT font;
    int fieldItemHeight = 1;  // the height of the item the selection field shows
    bool dropped = false;
    bool settingEditText = false;  // the combo itself is changing its edit's text
    bool keyMoving = false;        // a key sent to the list is moving its selection
};

std::shared_ptr<ComboState> FindCombo(HWND combo);

bool HasEdit(const ComboState& s);
bool DropsDown(const ComboState& s);
int Selection(const ComboState& s);
// The field shows the selected item's text (the window text, or the edit's).
void ShowSelection(ComboState& s);
// The person changed the selection: the field follows and the parent gets CBN_SELCHANGE. After a
// key an edit still shows the old item's text when the parent hears of it (the parent reads the
// new one from the list, CB_GETCURSEL and CB_GETLBTEXT); otherwise the field follows first.
void TellSelectionChange(ComboState& s, bool byKey);
// A drop-down is as high as its field; the edit fills the field but for a drop-down's button, and
// a simple combo's list fills the rest of the combo.
void FitFieldHeight(const ComboState& s);
void Layout(const ComboState& s);

// CB_* messages (combo_box_messages.cpp); false when the message is not one.
bool HandleComboMessage(ComboState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// The drop-down list (combo_box_dropdown.cpp).
// The list, `height` high (a drop-down's when dropped; a simple combo's is laid out later).
HWND CreateComboList(ComboState& s, const CREATESTRUCT& create, int height);
void Drop(ComboState& s);
// Closes the dropped list: a pick of the item (or of the current selection when item is -1), or a
// cancel; sends the notifications in the order the header list_controls.h gives.
void CloseUp(ComboState& s, bool pick, int item = -1);

// Keys (combo_box_keys.cpp). ComboKey returns true when the combo took the key.
bool ComboKey(ComboState& s, UINT key, bool alt);
// Passes a key or character to the list, which moves its selection as a list box does; the field
// follows and the parent gets CBN_SELCHANGE when the selection changed.
void ChangeSelectionThroughList(ComboState& s, UINT message, WPARAM wParam);
// The procedure the combo puts on its edit child to see the keys that open, close and move the list.
LRESULT CALLBACK ComboEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace layer::controls
