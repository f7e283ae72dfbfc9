#include "splus_appointment.h"

#include <memory>
#include <vector>

#include "mapi_buffers.h"

namespace splus {
namespace {

struct AppointmentBuffer : mapi::Buffer {
    EMLAPPT appointment{};
    std::vector<SPLUSATTENDEE> attendees;
    std::vector<MapiRecipDesc> people;
};

std::optional<std::string> Text(LPCSTR text) { return text != nullptr ? std::optional<std::string>(text) : std::nullopt; }

}  // namespace

bool MeetingFromRecord(const EMLAPPT& record, mail::Meeting& meeting) {
    meeting = mail::Meeting{};
    if (record.lpszKind == nullptr || record.lpszStart == nullptr || record.lpszEnd == nullptr) return false;
    if (record.nAttendees < 0 || (record.nAttendees > 0 && record.lpAttendees == nullptr)) return false;
    meeting.kind = record.lpszKind;
    meeting.id = Text(record.lpszApptId).value_or("");
    meeting.description = Text(record.lpszDescription);
    meeting.start = record.lpszStart;
    meeting.end = record.lpszEnd;
    for (SHORT i = 0; i < record.nAttendees; ++i) {
        const SPLUSATTENDEE& attendee = record.lpAttendees[i];
        if (attendee.lpszKind == nullptr || attendee.lpRecip == nullptr) return false;
        const MapiRecipDesc& person = *attendee.lpRecip;
        meeting.attendees.push_back({attendee.lpszKind,
                                     {person.ulRecipClass, Text(person.lpszName).value_or(""),
                                      Text(person.lpszAddress).value_or("")},
                                     attendee.ulStatus});
    }
    return mail::IsValidMeeting(meeting);
}

EMLAPPT* HandOutAppointment(const mail::Meeting& meeting, const std::optional<std::string>& note) {
    auto buffer = std::make_unique<AppointmentBuffer>();
    mapi::TextStore& texts = buffer->texts;
    EMLAPPT& out = buffer->appointment;
    out.lpszKind = texts.Keep(meeting.kind);
    out.lpszApptId = meeting.id.empty() ? nullptr : texts.Keep(meeting.id);
    out.lpszDescription = texts.KeepOptional(meeting.description);
    out.lpszNoteText = texts.KeepOptional(note);
    out.lpszStart = texts.Keep(meeting.start);
    out.lpszEnd = texts.Keep(meeting.end);
    // Sized first: the attendees point into these entries.
    buffer->people.reserve(meeting.attendees.size());
    for (const mail::MeetingAttendee& attendee : meeting.attendees) {
        buffer->people.push_back({0, attendee.person.recipientClass, texts.Keep(attendee.person.name),
                                  texts.Keep(attendee.person.address), 0, nullptr});
        buffer->attendees.push_back({0, texts.Keep(attendee.kind), &buffer->people.back(), attendee.status});
    }
    out.nAttendees = static_cast<SHORT>(buffer->attendees.size());
    out.lpAttendees = buffer->attendees.empty() ? nullptr : buffer->attendees.data();
    void* address = &buffer->appointment;
    return static_cast<EMLAPPT*>(mapi::HandOut(std::move(buffer), address));
}

}  // namespace splus
