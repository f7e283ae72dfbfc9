// CInviteeListBox: the owner-drawn list of invited names. Each line's item data is the status of
// the invitee's request (new, seen, confirmed, rejected): a confirmed one shows a check mark, a
// rejected one a red cross, the others no picture.
#pragma once

#include "afx/controls.h"

#pragma GCC visibility push(hidden)

class CInviteeListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    // The height of a line: the list font's height and two pixels.
    int LineHeight() const;
};

#pragma GCC visibility pop
