#include "mapi_sessions.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mail/trace.h"
#include <map>

namespace mapi {
namespace {

struct SessionTable {
    std::map<LHANDLE, Session> open;
    LHANDLE next = 1;  // handles are never given twice, so a closed one stays refused
};

SessionTable& Table() {
    static SessionTable table;
    return table;
}

}  // namespace

std::optional<mail::PostOffice> ServedPostOffice() {
    const char* dir = std::getenv(kPostOfficeVariable);
    if (dir == nullptr || dir[0] == '\0') return std::nullopt;
    mail::PostOffice office(dir);
    if (office.HoldsLegacyMail()) {
        const std::string refusal = std::string("the post office ") + dir +
                                    " holds mail in its former file form; convert it first with: postoffice_admin " +
                                    dir + " convert";
        mail::Trace("session", "refused: " + refusal);
        std::fprintf(stderr, "MAPI: %s\n", refusal.c_str());
        return std::nullopt;
    }
    return office;
}

LHANDLE OpenSession(Session session) {
    SessionTable& table = Table();
    LHANDLE handle = table.next++;
    table.open.emplace(handle, std::move(session));
    return handle;
}

Session* FindSession(LHANDLE handle) {
    auto it = Table().open.find(handle);
    return it == Table().open.end() ? nullptr : &it->second;
}

bool CloseSession(LHANDLE handle) { return Table().open.erase(handle) == 1; }

}  // namespace mapi
