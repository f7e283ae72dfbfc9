// What every entry point does on its way out: the trace line of the call.
#pragma once

#include "host/mapi.h"
#include "mapi_sessions.h"

namespace mapi {

// Traces "call <name> <user or -> <result>" and returns the result.
ULONG Finish(const char* call, const Session* session, ULONG result);

}  // namespace mapi
