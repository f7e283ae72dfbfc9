#include "admin/view/list_selection.h"

#include <cstring>

#include "admin/controls/owner_drawn_item.h"

namespace {

// Both list classes, told apart only by how they name an entry's text.
int TextLength(const CListBox& list, int index) { return list.GetTextLen(index); }
int TextLength(const CComboBox& list, int index) { return list.GetLBTextLen(index); }
void Text(const CListBox& list, int index, CString& text) { list.GetText(index, text); }
void Text(const CComboBox& list, int index, CString& text) { list.GetLBText(index, text); }

template <class List>
bool SelectedNameOf(const List& list, CString& name) {
    const int selected = list.GetCurSel();
    if (selected < 0 || TextLength(list, selected) > kLongestListName) return false;
    Text(list, selected, name);
    return true;
}

template <class List>
bool NameFreeInList(const List& list, const char* name) {
    for (int i = 0; i < list.GetCount(); ++i) {
        if (TextLength(list, i) > kLongestListName) return false;
        CString text;
        Text(list, i, text);
        if (std::strcmp(text, name) == 0) return false;
    }
    return true;
}

}  // namespace

bool SelectedName(const CListBox& list, CString& name) { return SelectedNameOf(list, name); }
bool SelectedName(const CComboBox& list, CString& name) { return SelectedNameOf(list, name); }
bool NameFreeIn(const CListBox& list, const char* name) { return NameFreeInList(list, name); }
bool NameFreeIn(const CComboBox& list, const char* name) { return NameFreeInList(list, name); }
