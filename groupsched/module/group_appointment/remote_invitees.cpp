/*
 * Moves the entries of the remote user dialog into the invited list box and the invitee array at
 * one shared index, so that line and entry stay matched.
 */
#include "groupsched/module/group_appointment/remote_invitees.h"

#include "groupsched/data/records/wg_request.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/requests/remote_user_dlg.h"

namespace {

constexpr char kRemoteMark[] = " <<Remote>>";

}  // namespace

void AppendRemoteInvitees(CWnd* parent, CListBox& invited, CPtrArray& invitees) {
    CRemoteUserDlg remote(parent);
    remote.DoModal();
    const CPtrArray& added = remote.Entries();
    for (int index = 0; index < added.GetSize(); ++index) {
        auto* invitee = static_cast<SInvitee*>(added[index]);
        const int at = invited.AddString(CString(invitee->name) + kRemoteMark);
        if (at < 0) {
            delete invitee;
            continue;
        }
        invited.SetItemData(at, kStatusNew);
        invitees.InsertAt(at, invitee);
    }
    // Every entry now belongs to the array or is deleted, so the dialog must let go of them.
    remote.GiveUpEntries();
}
