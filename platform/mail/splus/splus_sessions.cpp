#include "splus_sessions.h"

#include <map>

namespace splus {
namespace {

struct MeetingSessions {
    std::map<SPLUSSESSION, LHANDLE> open;
    SPLUSSESSION next = 1;  // never given twice, so a closed handle stays refused
};

MeetingSessions& Table() {
    static MeetingSessions table;
    return table;
}

}  // namespace

SPLUSSESSION OpenMeetingSession(LHANDLE mapiSession) {
    MeetingSessions& table = Table();
    SPLUSSESSION handle = table.next++;
    table.open.emplace(handle, mapiSession);
    return handle;
}

mapi::Session* FindMeetingSession(SPLUSSESSION handle) {
    auto it = Table().open.find(handle);
    return it == Table().open.end() ? nullptr : mapi::FindSession(it->second);
}

bool CloseMeetingSession(SPLUSSESSION handle) { return Table().open.erase(handle) == 1; }

}  // namespace splus
