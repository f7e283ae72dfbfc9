// The selected name of a list or drop-down list, and the name tests over a list's entries. Names
// longer than the site's 32-byte fields count as no usable name.
#pragma once

#include "afx/afxwin.h"

// The selected entry's name; false when nothing is selected or its name is too long.
bool SelectedName(const CListBox& list, CString& name);
bool SelectedName(const CComboBox& list, CString& name);
// False when an entry equals the name (case-sensitive) or an entry's name is too long.
bool NameFreeIn(const CListBox& list, const char* name);
bool NameFreeIn(const CComboBox& list, const char* name);
