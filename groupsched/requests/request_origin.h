// Whether a change or a deletion found in the site may be acted on at all: its maker is a user of
// the site, and when it names an applied appointment (a host id), the user's own record says that
// appointment came from the same request of the same maker. Anything else is a forgery or a
// leftover: it is dropped from the site unread.
#pragma once

#include "groupsched/data/records/wg_request.h"

bool MayActOnChangeOrDeletion(const WGREQUEST& request);
