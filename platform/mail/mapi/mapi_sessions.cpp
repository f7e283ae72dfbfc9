#include "mapi_sessions.h"

#include <cstdlib>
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
    return mail::PostOffice(dir);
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
