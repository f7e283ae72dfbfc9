/*
 * Fills request records and the inbox and log records that hold a copy of one. The constructors
 * from parts start from the empty record, so a request's tag stays zero until it is set
 * separately.
 */
#include "groupsched/data/records/wg_request.h"

#include <cstring>

#include "groupsched/data/records/fixed_text.h"

WGREQUEST::WGREQUEST()
    : maker{}, makerAddress{}, accessLevel(0), attendance(0), action(0), status(0), inviteeListId(kNoInviteeList),
      tag{} {}

// Copies the whole record without a null test, so other must point to a complete request.
WGREQUEST::WGREQUEST(const WGREQUEST* other) { std::memcpy(static_cast<void*>(this), other, sizeof *this); }

WGREQUEST::WGREQUEST(const WGAPPOINTMENT* source, const char* makerName, const char* address, SHORT access,
                     SHORT attend, SHORT act, SHORT stat, LONG listId)
    : WGREQUEST() {
    if (source) std::memcpy(static_cast<void*>(&appointment), source, sizeof appointment);
    SetField(maker, makerName, 31);
    SetField(makerAddress, address, 255);
    accessLevel = access;
    attendance = attend;
    action = act;
    status = stat;
    inviteeListId = listId;
}

// Case counts here, and a null name never matches.
bool WGREQUEST::IsMaker(const char* name) const { return name && FieldText(maker) == name; }

// The source must not be null, unlike for the log record, which then keeps an empty request.
WGINBOXITEM::WGINBOXITEM(const WGREQUEST* source, SHORT workgroup, LONG record)
    : request(source), workgroupIndex(workgroup), recordNumber(record) {}

WGREQLOGRECORD::WGREQLOGRECORD() : workgroup{}, raiseFlag(0), time(0), reserved{} {}

WGREQLOGRECORD::WGREQLOGRECORD(const WGREQUEST* source, const char* workgroupName, SHORT raise, LONG when)
    : WGREQLOGRECORD() {
    if (source) request = WGREQUEST(source);
    SetField(workgroup, workgroupName);
    raiseFlag = raise;
    time = when;
}
