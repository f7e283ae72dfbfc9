// A mail library that offers only part of Simple MAPI: log-on (password "right"), a log-off it
// always refuses, two messages "1" and "2", and reading, which copies one attachment into the
// user's private temporary directory. It has no MAPIFreeBuffer, MAPIDeleteMail, MAPISendMail,
// MAPISaveMail, MAPIResolveName or MAPIAddress.
#include <cstring>

#include "host/mapi.h"
#include "win/windows.h"

namespace {

constexpr LHANDLE kSession = 7;

char g_copyPath[kTempFileNameSize];
MapiFileDesc g_files[2];
MapiMessage g_message;

}  // namespace

extern "C" __attribute__((visibility("default"))) ULONG MAPILogon(ULONG_PTR, LPSTR, LPSTR password, FLAGS, ULONG,
                                                                  LPLHANDLE session) {
    *session = password != nullptr && std::strcmp(password, "right") == 0 ? kSession : 0;
    return *session != 0 ? SUCCESS_SUCCESS : MAPI_E_LOGIN_FAILURE;
}

extern "C" __attribute__((visibility("default"))) ULONG MAPILogoff(LHANDLE, ULONG_PTR, FLAGS, ULONG) {
    return MAPI_E_FAILURE;
}

extern "C" __attribute__((visibility("default"))) ULONG MAPIFindNext(LHANDLE session, ULONG_PTR, LPSTR, LPSTR seed,
                                                                     FLAGS, ULONG, LPSTR found) {
    if (session != kSession) return MAPI_E_INVALID_SESSION;
    const char* next = seed[0] == '\0' ? "1" : std::strcmp(seed, "1") == 0 ? "2" : nullptr;
    if (next == nullptr) return MAPI_E_NO_MESSAGES;
    std::strcpy(found, next);
    return SUCCESS_SUCCESS;
}

extern "C" __attribute__((visibility("default"))) ULONG MAPIReadMail(LHANDLE session, ULONG_PTR, LPSTR, FLAGS, ULONG,
                                                                     lpMapiMessage* message) {
    if (session != kSession || GetTempFileName(0, "att", 0, g_copyPath) == 0) return MAPI_E_FAILURE;
    g_files[0] = MapiFileDesc{0, 0, 0, g_copyPath, nullptr, nullptr};
    g_files[1] = MapiFileDesc{};
    g_message = MapiMessage{};
    g_message.nFileCount = 2;
    g_message.lpFiles = g_files;
    *message = &g_message;
    return SUCCESS_SUCCESS;
}
