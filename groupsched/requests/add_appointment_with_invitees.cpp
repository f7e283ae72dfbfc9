#include "groupsched/requests/add_appointment_with_invitees.h"

#include <cstring>
#include <string>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_memos.h"
#include "host/kvapi.h"

namespace {

// The text in a new block, NUL-terminated; an empty block when it cannot be had.
MemoBlock TextBlock(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(text.size() + 1));
    if (!block) return {};
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return {};
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return MemoBlock(block, static_cast<LONG>(text.size()));
}

// What goes into the host note: the notes as read, or with an invitee list the joined text.
MemoBlock HostNotes(int workgroupIndex, const WGREQUEST& request) {
    RequestMemos memos = ReadRequestMemos(workgroupIndex, request);
    if (!memos.invitees) return std::move(memos.notes);
    return TextBlock(NotesWithInvitees(memos.notes.Text(), memos.invitees.Text()));
}

}  // namespace

LONG AddAppointmentWithInvitees(int workgroupIndex, WGREQUEST* request) {
    if (!request) return 0;
    MemoBlock notes = HostNotes(workgroupIndex, *request);
    WORD db = RequestHostDatabase();
    TAGAPPOINTSTRUCT record;
    kvapi_new_appointment(db, request->appointment.date, static_cast<WORD>(request->appointment.startSlot), &record);
    request->appointment.GETAPPOINT(&record);
    int added = kvapi_add_appointment(db, &record, 0, 0, notes.Block(), notes.Length(), 0, 0);
    if (added) {
        request->appointment.hostId = record.id;
        SaveWorkgroupAppointment(0, &request->appointment);
    }
    return added;
}
