// Loading a sent request into a draft from the site: its invitees, their answers and its notes.
#pragma once

#include "afx/controls.h"
#include "groupsched/requests/request_draft.h"

// Lists the user's workgroups in the combo box (when given), then finds the site record of the
// draft's request (its invitee key and request number), copies the maker's fields from it, and
// adds every invitee of the request whose record is not a deletion to the list box (when given,
// the record's status as item data) and to the draft; the notes come from the first record that
// has them. Nothing from the site when the request files do not open or the record is not there.
void LoadRequestInvitees(CComboBox* workgroups, CListBox* list, CRequestDraft* draft);
