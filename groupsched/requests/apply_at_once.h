// Whether a request found in the site goes into the user's schedule without asking him: the
// user made it himself and has not yet opened it unanswered, or its maker has full access; in
// either case only with a tag that the user's own key proves.
#pragma once

#include "groupsched/data/records/wg_request.h"

bool MayApplyAtOnce(const WGREQUEST& request);
