// The schedule view's entries: the lines of the list and the entries behind them, added and taken
// out together, and the workgroups expanded, collapsed and listed again.
#include "afx/cmdtarget.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/connect_state.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroups/member_list.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"

namespace {

constexpr int kNameBufferSize = 64;

// The workgroup was left expanded: its own line in WGCONECT.WGC reads 1. A line of 2 (listed
// while not logged in) is not expanded.
bool LeftExpanded(int workgroupIndex) {
    int first = 0;
    return ReadConnectState(workgroupIndex, nullptr, &first, nullptr) && first == kWorkgroupExpanded;
}

}  // namespace

CWorkgroupEntry* CMemberScheduleView::AddEntry(int workgroupIndex, const char* name, const char* memberName,
                                               SHORT kind) {
    // AddString returns the position at which the sorted list placed the line. Inserting the entry
    // at that same position keeps line i and entry i together; appending it would break every
    // lookup by row.
    const int index = m_list->AddString(ListLineText(workgroupIndex, kind == kEntryWorkgroup ? "" : name).c_str());
    if (index < 0 || index > static_cast<int>(m_entries.size())) {
        // The list took no line: no entry either, so that lines and entries stay in step.
        if (index >= 0) m_list->DeleteString(static_cast<UINT>(index));
        return nullptr;
    }
    auto* entry = new CWorkgroupEntry(workgroupIndex, name, memberName, kind);
    m_entries.insert(m_entries.begin() + index, entry);
    return entry;
}

// Adds the workgroup's own line and, if it was left expanded, its members. The entry pointer stays
// valid while members are inserted, because the vector holds pointers and only these move.
CWorkgroupEntry* CMemberScheduleView::AddWorkgroup(int workgroupIndex, bool loggedIn) {
    char name[kNameBufferSize] = {};
    GetWorkgroupSetting(workgroupIndex, nullptr, 0, name, sizeof name);
    CWorkgroupEntry* entry = AddEntry(workgroupIndex, name, nullptr, kEntryWorkgroup);
    if (!entry) return nullptr;
    SHORT state = kWorkgroupNotAvailable;
    if (loggedIn) {
        state = kWorkgroupCollapsed;
        // The saved state must be read before SetState below writes a new one over it.
        if (LeftExpanded(workgroupIndex)) {
            ExpandWorkgroup(true, workgroupIndex);
            state = kWorkgroupExpanded;
        }
    }
    entry->SetState(state, 0);
    m_grid->UpdateScrollRange();
    m_grid->Invalidate(TRUE);
    return entry;
}

// Removes line and entry together. Later entries move down by one, so loops that remove several
// run from the end to the start; going upwards they would skip the entry after each removed one.
// Deleting the entry also frees its appointments, so no pointer to them may be used afterwards.
void CMemberScheduleView::RemoveEntryAt(int index) {
    m_list->DeleteString(static_cast<UINT>(index));
    delete m_entries[static_cast<std::size_t>(index)];
    m_entries.erase(m_entries.begin() + index);
}

// Adds or removes the member lines of one workgroup; its own line stays. If the site lock is not
// had at once, nothing changes. Expanding does not look for lines already present, so an expanded
// workgroup must be collapsed first or its members appear twice.
void CMemberScheduleView::ExpandWorkgroup(bool expand, int workgroupIndex) {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return;
    {
        CWaitCursor wait;
        if (expand) {
            char sitePath[kSitePathSize] = {};
            char workgroup[kNameBufferSize] = {};
            GetWorkgroupSetting(workgroupIndex, sitePath, sizeof sitePath, workgroup, sizeof workgroup);
            const std::string login = LoginNameText();
            CWGMEMBERLIST list(sitePath, TRUE);
            char memberName[kNameBufferSize] = {};
            for (BOOL more = list.GETFIRSTWORKGROUPMEMBERNAME(workgroup, memberName); more;
                 more = list.GETNEXTWORKGROUPMEMBERNAME(workgroup, memberName)) {
                WGMEMBER member;
                // A listed name whose member record cannot be read gets no line.
                if (!GETWORKGROUPMEMBER(sitePath, memberName, &member)) continue;
                const std::string name = member.Name();
                bool show = true;
                int connected = 0;
                int access = 0;
                // When nobody is logged in, the saved states are not read: each readable member is
                // shown, unconnected. Otherwise a member saved as not connected is left out unless
                // all members are wanted.
                if (teamcal::IsLoggedIn()) {
                    ReadConnectState(workgroupIndex, name.c_str(), &connected, &access);
                    if (!m_showAllMembers && connected == 0) show = false;
                    // The user's own row overrides the saved state: it is shown and connected with
                    // full access even if the file says otherwise.
                    if (FieldText(member.userName) == login) {
                        show = true;
                        connected = kMemberConnected;
                        access = 2;
                    }
                }
                if (!show) continue;
                CWorkgroupEntry* entry = AddEntry(workgroupIndex, name.c_str(), name.c_str(),
                                                  member.IsResource() ? kEntryResource : kEntryUser);
                if (entry && connected != 0) {
                    // The access level goes in first because ConnectToUser, told not to ask for
                    // passwords, takes it from the entry.
                    entry->accessLevel = static_cast<SHORT>(access);
                    ConnectToUser(entry, true, false, this);
                }
            }
        } else {
            // Removing the lines does not write the members' connect states, so the next expansion
            // finds who was connected and connects them again.
            for (int index = static_cast<int>(m_entries.size()) - 1; index >= 0; --index) {
                const CWorkgroupEntry* entry = m_entries[static_cast<std::size_t>(index)];
                if (entry->workgroupIndex == workgroupIndex && !entry->IsWorkgroup()) RemoveEntryAt(index);
            }
        }
        m_grid->UpdateScrollRange();
        m_grid->Invalidate(TRUE);
        SetWorkgroupExpanded(workgroupIndex, expand ? TRUE : FALSE);
    }
    ENDSITELOCK();
}

void CMemberScheduleView::RemoveWorkgroupEntries(int workgroupIndex) {
    for (int index = static_cast<int>(m_entries.size()) - 1; index >= 0; --index)
        if (m_entries[static_cast<std::size_t>(index)]->workgroupIndex == workgroupIndex) RemoveEntryAt(index);
    m_grid->Invalidate(TRUE);
}

// Switches between all members and connected ones only. Showing all needs the member lists read
// again, since the left-out members have no entries; hiding needs only the present entries and no
// site access.
void CMemberScheduleView::SetViewAllMembers(int viewAll) {
    m_showAllMembers = viewAll;
    CWaitCursor wait;
    if (viewAll) {
        for (int index = 0; index < GetWorkgroupCount(); ++index) {
            // Collapsed workgroups are passed over, as their members are filtered when they are
            // next expanded. For the others, the collapse before the expansion prevents duplicate
            // lines.
            if (!LeftExpanded(index)) continue;
            ExpandWorkgroup(false, index);
            ExpandWorkgroup(true, index);
        }
        return;
    }
    for (int index = static_cast<int>(m_entries.size()) - 1; index >= 0; --index) {
        const CWorkgroupEntry* entry = m_entries[static_cast<std::size_t>(index)];
        // Workgroup lines must be excluded first: a collapsed workgroup has state 0, the same
        // value as a member who is not connected.
        if (!entry->IsWorkgroup() && entry->state == kMemberNotConnected) RemoveEntryAt(index);
    }
    m_grid->Invalidate(TRUE);
}
