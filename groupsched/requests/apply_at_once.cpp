#include "groupsched/requests/apply_at_once.h"

#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/requests/request_tag.h"

bool MayApplyAtOnce(const WGREQUEST& request) {
    const bool userIsMaker = request.IsMaker(LoginNameText().c_str());
    const bool claimed = (userIsMaker && request.status != kStatusSeen) || request.accessLevel == kAccessFull;
    if (!claimed) return false;
    auto key = teamcal::OwnRequestKey();
    return key && HasValidTag(request, *key);
}
