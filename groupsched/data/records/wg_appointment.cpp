#include "groupsched/data/records/wg_appointment.h"

#include <cstdio>
#include <cstring>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"

WGAPPOINTMENT::WGAPPOINTMENT() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    noteId = kNoSiteNote;
}

WGAPPOINTMENT::WGAPPOINTMENT(const WGAPPOINTMENT* other) {
    std::memcpy(static_cast<void*>(this), other, sizeof *this);
}

WGAPPOINTMENT::WGAPPOINTMENT(const TAGAPPOINTSTRUCT& host, const char* memberName) { COPY(host, memberName); }

void WGAPPOINTMENT::COPY(const TAGAPPOINTSTRUCT& host, const char* memberName) {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    state = host.state;
    CopyFieldText(description, sizeof description, host.description,
                  ::strnlen(host.description, sizeof host.description));
    date = host.date;
    startSlot = host.startSlot;
    carried74 = host.carried40;
    startTime = host.startTime;
    length = host.length;
    kind = host.kind;
    carried88 = host.carried51;
    recurringId = host.recurringId;
    hostId = host.id;
    SetField(member, memberName, 31);
    noteId = kNoSiteNote;
    requestNumber = kNoRequestNumber;
    requested = 0;
}

void WGAPPOINTMENT::GETAPPOINT(TAGAPPOINTSTRUCT* host) const {
    std::memset(host, 0, sizeof *host);
    host->state = state;
    // The host's field is one shorter: 30 characters and the NUL.
    CopyFieldText(host->description, sizeof host->description, description, ::strnlen(description, 30));
    host->date = date;
    host->startSlot = static_cast<BYTE>(startSlot);
    host->carried40 = static_cast<BYTE>(carried74);
    host->startTime = startTime;
    host->length = static_cast<BYTE>(length);
    host->kind = static_cast<BYTE>(kind);
    host->carried51 = carried88;
    host->recurringId = recurringId;
    host->id = hostId;
}

void WGAPPOINTMENT::GETKEY(char* buffer) const {
    CopyKey(AppointmentDayPrefix(Member(), date) + SlotKeyPart(startSlot), buffer, kAppointmentKeyLength + 1);
}

std::string WGAPPOINTMENT::Member() const { return FieldText(member); }

std::string AppointmentDayPrefix(const std::string& memberName, LONG date) {
    return PaddedName(memberName) + DayKeyPart(date);
}
