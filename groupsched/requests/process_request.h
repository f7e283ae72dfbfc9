// Applying one request record that the user's update found, by its action.
#pragma once

#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/wg_request.h"

// A new request: entered at once when the user made it himself and has not yet opened it
// unanswered, or when its maker has full access, and in either case only with a tag that the
// user's own key proves; else it waits in the inbox. 1 when entered.
SHORT ProcessNewRequest(WGINBOXITEM* item, CREQUESTFILES* files);
// A change: rewrites the group appointment it entered before when allowed as for a new request,
// else lists it in the inbox; handled as new when it never entered one. 1 when applied.
SHORT ProcessChangedRequest(WGINBOXITEM* item, CREQUESTFILES* files);
// A deletion: removes the site entry and the group appointment it entered when allowed as for a
// new request (else lists it in the inbox and gives 0), or its inbox entry when it never entered
// one. 1 when the record has done its work and may go.
SHORT ProcessDeletedRequest(WGINBOXITEM* item);
