// CFindTimeDlg: the start times on one day at which every member and resource invited is free
// for the appointment's length, searched in the site's schedules under the site lock and handed
// back to the dialog that opened it.
#pragma once

#include "afx/collections.h"
#include "groupsched/data/dialogs/teamcal_dialog.h"

#pragma GCC visibility push(hidden)

class CFindTimeDlg : public CTeamcalDialog {
public:
    static constexpr SHORT kNoSlot = -1;

    CFindTimeDlg(LONG day, SHORT length, CWnd* parent);
    ~CFindTimeDlg() override;
    CFindTimeDlg(const CFindTimeDlg&) = delete;
    CFindTimeDlg& operator=(const CFindTimeDlg&) = delete;

    // One invitee of the calling dialog: a member or resource (kind 1) with its workgroup index,
    // or a remote user (kind 0) with its mail address, whose time is not known here.
    void AddFindTimeInvitee(const char* name, SHORT kind, SHORT workgroupIndex, const char* address);
    // The start slots from startSlot to endSlot (both inside the range) at which every member
    // invitee is free for length slots (at least 1), earliest first; their number.
    SHORT FindFreeTime(LONG day, SHORT length, SHORT startSlot, SHORT endSlot, CWordArray* results);

    // After OK: the chosen start slot (kNoSlot without a chosen result), the length and the day.
    SHORT ChosenSlot() const { return m_startSlot; }
    SHORT Length() const { return m_length; }
    LONG Day() const { return m_day; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSearch();
    void OnLimitRange();

    DECLARE_MESSAGE_MAP()

private:
    CPtrArray m_invitees;  // SInvitee*, owned
    SHORT m_startSlot = kNoSlot;
    SHORT m_length;
    LONG m_day;
};

#pragma GCC visibility pop
