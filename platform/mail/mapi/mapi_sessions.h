// Open sessions of this process: our own nonzero handles, each reaching one user's mailbox.
#pragma once

#include "host/mapi.h"
#include "mail/post_office.h"

namespace mapi {

struct Session {
    mail::PostOffice office;
    mail::User user;
};

// The post office this library serves: the directory CORVAN_MAPI_POSTOFFICE names.
constexpr const char* kPostOfficeVariable = "CORVAN_MAPI_POSTOFFICE";
// The post office, or nullopt when the variable is unset or empty.
std::optional<mail::PostOffice> ServedPostOffice();

LHANDLE OpenSession(Session session);
// The open session of the handle; null for 0, a closed handle or one never given.
Session* FindSession(LHANDLE handle);
bool CloseSession(LHANDLE handle);

}  // namespace mapi
