// The invitee-list text that travels with a request: the names of the draft's invitees in order,
// joined with ", ".
#pragma once

#include "groupsched/requests/request_draft.h"
#include "win/windows.h"

// A new zero-initialised block with the text; its length counts the terminating zero. Block 0
// and length 0 when it cannot be allocated. The caller frees the block.
void BuildInviteeListText(HGLOBAL* text, LONG* length, CRequestDraft* draft);
