#include "mapi_calls.h"

#include <string>

#include "mail/trace.h"

namespace mapi {

ULONG Finish(const char* call, const Session* session, ULONG result) {
    std::string who = session != nullptr ? session->user.mailbox : "-";
    mail::Trace("call", std::string(call) + " " + who + " " + std::to_string(result));
    return result;
}

}  // namespace mapi
