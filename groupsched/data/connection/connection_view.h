// What the log-in and Locate Group Files ask of the module window and its schedule view. The
// module window implements it and registers it while it exists; without one (CREWDESK, or before
// the window is made) nothing is asked.
#pragma once

namespace teamcal {

class ConnectionView {
public:
    virtual ~ConnectionView() = default;

    // The window's view-all-members value.
    virtual int ViewAllMembers() const = 0;
    // Sets it in the window and in the schedule view.
    virtual void SetViewAllMembers(int viewAll) = 0;
    // The schedule view lists the configured workgroup of that index, online or not.
    virtual void AddWorkgroupEntry(int workgroupIndex, bool online) = 0;
    // The schedule view drops the workgroup's entries.
    virtual void RemoveWorkgroupEntries(int workgroupIndex) = 0;
    // The outbox pane reads its list again when it is shown.
    virtual void ReloadOutbox() = 0;
};

// The registered view, null while there is none.
ConnectionView* RegisteredConnectionView();
void RegisterConnectionView(ConnectionView* view);

}  // namespace teamcal
