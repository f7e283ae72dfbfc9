// The post office's trace, for tests: one line per call, session and delivery, appended to the
// file that the environment variable CORVAN_MAPI_TRACE names (no trace when it is unset). Lines
// are "<kind> <text>" with kind "call", "session", "delivery" or "mailbox" (a file of a
// mailbox that is skipped). Passwords are never written.
#pragma once

#include <string_view>

namespace mail {

constexpr const char* kTraceVariable = "CORVAN_MAPI_TRACE";

void Trace(std::string_view kind, std::string_view text);

}  // namespace mail
