// Sessions and the message container: log-on checked against the post office's users, and the
// defaults each user's environment gives.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "mail/name_resolution.h"
#include "mail/trace.h"
#include "vim_objects.h"
#include "win/paths.h"
#include "win/strings.h"

namespace {

constexpr const char* kPostOfficeVariable = "CORVAN_VIM_POSTOFFICE";
constexpr const char* kUserVariable = "CORVAN_VIM_USER";

// A null pointer becomes the empty string, since building a std::string from null is undefined.
std::string Text(LPCSTR text) { return text != nullptr ? text : ""; }

// Checks run in a fixed order: arguments, version and character set, post office, form of its
// mail, name, password. The first one that fails decides the status, and a session is opened only
// after the last has passed.
VIMSTATUS OpenSession(LPCSTR path, LPCSTR name, LPCSTR password, WORD version, WORD charSet,
                      VIMSESSION* session) {
    // Tested first because the next line writes through the pointer. From there on, every failure
    // leaves the caller with handle 0.
    if (session == nullptr) return VIM_E_BAD_ARGUMENT;
    *session = 0;
    if (version != VIM_VERSION || charSet != VIM_CHARSET) return VIM_E_NOT_SUPPORTED;
    if (path == nullptr || path[0] == '\0') return VIM_E_NO_POST_OFFICE;
    mail::PostOffice office(layer::MapPath(path));
    auto users = office.Users();
    // A missing user list gives the same status as a null or empty path.
    if (!users) return VIM_E_NO_POST_OFFICE;
    if (office.HoldsLegacyMail()) {
        std::fprintf(stderr, "VIM: the post office %s holds mail in its former file form; convert it first with: "
                             "postoffice_admin %s convert\n",
                     office.directory().c_str(), office.directory().c_str());
        return VIM_E_FAILURE;
    }
    const std::string given = Text(name);
    bool known = false;
    // The name may be a mailbox or a display name, in upper or lower case. After the first match
    // the short-circuit skips the remaining comparisons.
    for (const mail::User& user : *users) {
        known = known || mail::EqualNoCase(user.mailbox, given) || mail::EqualNoCase(user.displayName, given);
    }
    // The empty name is refused by itself, so a user whose display name is empty cannot match it.
    // Settling the name before the password gives an unknown user a different status from a wrong
    // password.
    if (given.empty() || !known) return VIM_E_UNKNOWN_USER;
    auto user = office.CheckLogon(given, Text(password));
    if (!user) {
        mail::Trace("session", "refused " + given);
        return VIM_E_WRONG_PASSWORD;
    }
    *session = vim::Sessions().Open({office, *user});
    mail::Trace("session", "open " + std::to_string(*session) + " " + user->mailbox);
    return VIM_SUCCESS;
}

}  // namespace

extern "C" VIMSTATUS VIMOpenSession(LPCSTR path, LPCSTR name, LPCSTR password, WORD version, WORD charSet,
                                    VIMSESSION* session) {
    VIMSTATUS status = OpenSession(path, name, password, version, charSet, session);
    // The handle is read only on success: after VIM_E_BAD_ARGUMENT the session pointer may be
    // null, and after other failures there is no session to find.
    return vim::Finish("VIMOpenSession", status == VIM_SUCCESS ? vim::Sessions().Find(*session) : nullptr, status);
}

extern "C" VIMSTATUS VIMCloseSession(VIMSESSION session) {
    vim::Session* open = vim::Sessions().Find(session);
    if (open == nullptr) return vim::Finish("VIMCloseSession", nullptr, VIM_E_BAD_HANDLE);
    // Copied because the trace below needs the mailbox after the session has been closed.
    const std::string mailbox = open->user.mailbox;
    vim::Finish("VIMCloseSession", open, VIM_SUCCESS);
    // What was opened through the session goes with it.
    vim::Containers().CloseWhere([&](const vim::Container& c) { return c.session == session; });
    vim::Messages().CloseWhere([&](const vim::OpenMessage& m) { return m.session == session; });
    // The session goes last, after the containers and messages that hold its handle and after
    // Finish has used its pointer.
    vim::Sessions().Close(session);
    mail::Trace("session", "close " + std::to_string(session) + " " + mailbox);
    return VIM_SUCCESS;
}

// Both buffers need a size of at least 1. Texts are cut to fit, NUL included, and an unset
// variable gives an empty string. Only the post office decides the status: without it the result
// is VIM_E_NOT_FOUND although the user name has been copied, while a missing user name alone is
// still a success.
extern "C" VIMSTATUS VIMGetDefaultSessionInfo(WORD pathSize, LPSTR path, WORD nameSize, LPSTR name) {
    if (path == nullptr || name == nullptr || pathSize == 0 || nameSize == 0) {
        return vim::Finish("VIMGetDefaultSessionInfo", nullptr, VIM_E_BAD_ARGUMENT);
    }
    const char* office = std::getenv(kPostOfficeVariable);
    const char* user = std::getenv(kUserVariable);
    lstrcpyn(path, office != nullptr ? office : "", pathSize);
    lstrcpyn(name, user != nullptr ? user : "", nameSize);
    VIMSTATUS status = office != nullptr && office[0] != '\0' ? VIM_SUCCESS : VIM_E_NOT_FOUND;
    return vim::Finish("VIMGetDefaultSessionInfo", nullptr, status);
}

// The new container records the session's handle, which is how VIMCloseSession finds it and closes
// it along with the session.
extern "C" VIMSTATUS VIMOpenMessageContainer(VIMSESSION session, LPCSTR name, VIMCONTAINER* container) {
    vim::Session* open = vim::Sessions().Find(session);
    if (open == nullptr) return vim::Finish("VIMOpenMessageContainer", nullptr, VIM_E_BAD_HANDLE);
    if (container == nullptr) return vim::Finish("VIMOpenMessageContainer", open, VIM_E_BAD_ARGUMENT);
    *container = 0;
    // Only the default container: the user's own mailbox.
    if (name != nullptr && name[0] != '\0') return vim::Finish("VIMOpenMessageContainer", open, VIM_E_NOT_FOUND);
    *container = vim::Containers().Open({session});
    return vim::Finish("VIMOpenMessageContainer", open, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMCloseMessageContainer(VIMCONTAINER container) {
    // Looked up before Close, because afterwards the container's handle no longer leads to its
    // session.
    vim::Session* session = vim::SessionOfContainer(container);
    return vim::Finish("VIMCloseMessageContainer", session,
                       vim::Containers().Close(container) ? VIM_SUCCESS : VIM_E_BAD_HANDLE);
}

// These compare each exported function with its declared pointer type, so a changed parameter or
// return type stops the build here.
static_assert(std::is_same_v<decltype(&VIMOpenSession), LPVIMOPENSESSION>);
static_assert(std::is_same_v<decltype(&VIMCloseSession), LPVIMCLOSESESSION>);
static_assert(std::is_same_v<decltype(&VIMGetDefaultSessionInfo), LPVIMGETDEFAULTSESSIONINFO>);
static_assert(std::is_same_v<decltype(&VIMOpenMessageContainer), LPVIMOPENMESSAGECONTAINER>);
static_assert(std::is_same_v<decltype(&VIMCloseMessageContainer), LPVIMCLOSEMESSAGECONTAINER>);
