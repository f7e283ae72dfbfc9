// The module window's inbox and outbox panes as request processing sees them. The module
// registers its panes while they exist; without them (null) nothing is listed.
#pragma once

#include "groupsched/data/records/wg_request.h"

namespace teamcal {

class RequestPanes {
public:
    virtual ~RequestPanes() = default;
    // Empties the inbox list and frees its items.
    virtual void ClearInbox() = 0;
    // Lists a copy of the item in the inbox.
    virtual void AddInboxItem(const WGINBOXITEM& item) = 0;
    // Takes out and frees the last inbox entry for which IsInboxMatch(entry, request) holds.
    virtual void RemoveInboxMatch(const WGREQUEST& request) = 0;
    // Reads the outbox list again.
    virtual void ReloadOutbox() = 0;
};

// The panes of the module window, null while it has none.
RequestPanes* ModuleRequestPanes();
void SetModuleRequestPanes(RequestPanes* panes);

// An inbox entry stands for the request when SameRequestAndSlot holds: description, day, start
// slot and request number agree, so two requests alike in all but their number never stand for
// each other.
bool IsInboxMatch(const WGREQUEST& entry, const WGREQUEST& request);

}  // namespace teamcal
