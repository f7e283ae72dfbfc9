#include "groupsched/data/records/request_keys.h"

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"

std::string MakerKeyPrefix(const WGREQUEST& request) {
    return AppointmentDayPrefix(FieldText(request.maker), request.appointment.date) +
           SlotKeyPart(request.appointment.startSlot);
}

std::string MakerKey(const WGREQUEST& request) {
    return MakerKeyPrefix(request) + request.appointment.Member().substr(0, kMakerKeyInviteeWidth);
}

std::string InviteeKey(const WGREQUEST& request) {
    char key[kInviteeKeyLength + 1];
    request.appointment.GETKEY(key);
    return key;
}

std::string OutboxKey(LONG day, SHORT startSlot, const char* description) {
    std::string text = FieldText(description ? description : "", sizeof WGAPPOINTMENT::description);
    text.resize(31, ' ');
    return DayKeyPart(day) + SlotKeyPart(startSlot) + text.substr(0, 31);
}

std::string OutboxKey(const WGREQUEST& request) {
    return OutboxKey(request.appointment.date, request.appointment.startSlot, request.appointment.description);
}
