#include "mailmodule/dropped_records/dropped_item_mail.h"

#include <cstdio>
#include <cstring>

#include "host/access.h"
#include "host/kvapi.h"
#include "mailmodule/state/mail_state.h"
#include "win/global_memory.h"

namespace crvmail {
namespace {

// A text field of a record, read no further than the field.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

std::string HostDateText(LONG day) {
    char text[64] = "";
    kvapi_format_date(text, sizeof text, day);
    return text;
}

}  // namespace

std::string FormatQuarterHours(BYTE quarters) {
    char text[16];
    if (quarters < 4) {
        std::snprintf(text, sizeof text, "0:%02d", quarters * 15);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", quarters / 4, (quarters % 4) * 15);
    }
    return text;
}

DroppedItemMail TaskMail(const TAGTASKSTRUCT& task, const std::string& notes) {
    std::string text = "Task Date: " + HostDateText(task.date) + "\r\n" + "Priority: " + FieldText(task.priority);
    if (task.actualTime != 0) text += "\r\nActual time for this task: " + FormatQuarterHours(task.actualTime);
    text += "\r\n\r\nTask notes: \r\n" + notes;
    return {FieldText(task.description), text, "Corvan Mail Send Task"};
}

DroppedItemMail AppointmentMail(const TAGAPPOINTSTRUCT& appointment, const std::string& notes) {
    const std::string text = "Appointment Time: " + FormatQuarterHours(appointment.startSlot) + " " +
                             HostDateText(appointment.date) + "\r\n" + "Time needed: " +
                             FormatQuarterHours(appointment.length) + "\r\n\r\nAppointment notes: \r\n" + notes;
    return {FieldText(appointment.description), text, "Corvan Mail Send Appointment"};
}

DroppedItemMail MasterTaskMail(const TAGMASTERTASKSTRUCT& masterTask, const std::string& notes) {
    const std::string text = "Master Task Original Date: " + HostDateText(masterTask.originalDate) +
                             "\r\n\r\nMaster Task notes: \r\n" + notes;
    return {FieldText(masterTask.description), text, "Corvan Mail Send Master Task"};
}

std::string ReadItemNotes(LONG noteId) {
    if (noteId < 1) return "";
    const WORD database = static_cast<WORD>(g_hHostDatabase);
    const WORD notesFile = access_host_file_by_name(database, "memo fil", 0);
    if (notesFile == 0) return "";
    LONG length = 0;
    HGLOBAL note = kvapi_load_note(database, notesFile, noteId, &length);
    if (!note) return "";
    std::string notes;
    const DWORD available = GlobalSize(note);
    if (length > 0 && available > 0) {
        // The copy has room for its end: length + 1 bytes, zero-filled, no more than the host gave.
        const DWORD count = std::min(static_cast<DWORD>(length), available);
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, count + 1);
        if (copy) {
            const void* from = GlobalLock(note);
            void* to = GlobalLock(copy);
            if (from != nullptr && to != nullptr) std::memcpy(to, from, count);
            if (to != nullptr) GlobalUnlock(copy);
            if (from != nullptr) GlobalUnlock(note);
            LONG plainLength = static_cast<LONG>(count + 1);
            if (kvapi_note_to_plain_text(&copy, &plainLength, 0)) {
                const char* plain = static_cast<const char*>(GlobalLock(copy));
                if (plain != nullptr) {
                    notes = std::string(plain, strnlen(plain, static_cast<std::size_t>(std::max<LONG>(plainLength, 0))));
                    GlobalUnlock(copy);
                }
            }
            GlobalFree(copy);
        }
    }
    GlobalFree(note);
    return notes.empty() ? "" : notes + "\r\n";
}

}  // namespace crvmail
