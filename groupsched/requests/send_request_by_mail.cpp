#include "groupsched/requests/send_request_by_mail.h"

#include <string>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/requests/email_exports.h"
#include "groupsched/requests/meeting_logon_flag.h"
#include "groupsched/requests/request_text.h"

namespace {

constexpr SHORT kSimpleMapiService = 0;
constexpr SHORT kVimService = 1;

// The request text for the invitee, and the block's release when the send is done.
class RequestText {
public:
    RequestText(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength, HGLOBAL list,
                LONG listLength)
        : block_(BuildRequestText(request, notes, notesLength, list, listLength, invitee->remote.statement)),
          text_(block_ ? static_cast<LPCSTR>(GlobalLock(block_)) : nullptr) {}
    ~RequestText() {
        if (!block_) return;
        GlobalUnlock(block_);
        GlobalFree(block_);
    }
    RequestText(const RequestText&) = delete;
    RequestText& operator=(const RequestText&) = delete;

    // The text, or null when it could not be built.
    LPCSTR text() const { return text_; }

private:
    HGLOBAL block_;
    LPCSTR text_;
};

// The invitee as the one To recipient.
MapiRecipDesc Recipient(SInvitee* invitee) {
    return {0, MAPI_TO, invitee->name, invitee->remote.address, 0, nullptr};
}

}  // namespace

BOOL SendRequestByMail(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                       HGLOBAL inviteeList, LONG listLength) {
    // His own attendance, not the one the last invitee handled left in the shared record.
    WGREQUEST own(request);
    own.attendance = invitee->attendance;
    switch (invitee->remote.mailService) {
        case kSimpleMapiService:
            if (teamcal::HasMeetingLogon())
                return SendRequestAsMeeting(&own, invitee, notes, notesLength, inviteeList, listLength);
            return SendRequestAsText(&own, invitee, notes, notesLength, inviteeList, listLength);
        case kVimService: return SendRequestAsText(&own, invitee, notes, notesLength, inviteeList, listLength);
        default: return FALSE;
    }
}

BOOL SendRequestAsText(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                       HGLOBAL inviteeList, LONG listLength) {
    RequestText text(request, invitee, notes, notesLength, inviteeList, listLength);
    if (!text.text()) return FALSE;
    MapiRecipDesc recipient = Recipient(invitee);
    const std::string subject = FieldText(request->appointment.description);
    return teamcal::email::SendMessageTo(&recipient, 1, invitee->remote.mailService, subject.c_str(), text.text());
}

BOOL SendRequestAsMeeting(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                          HGLOBAL inviteeList, LONG listLength) {
    RequestText text(request, invitee, notes, notesLength, inviteeList, listLength);
    if (!text.text()) return FALSE;
    MapiRecipDesc recipient = Recipient(invitee);
    SPLUSATTENDEE attendee{0, const_cast<LPSTR>(kIndividualAttendeeKind), &recipient, 1};
    char start[kSlotRangeTextSize];
    char end[kSlotRangeTextSize];
    const WGAPPOINTMENT& appointment = request->appointment;
    FormatSlotRange(appointment.date, appointment.startSlot, appointment.length, start, end);
    std::string description = FieldText(appointment.description);
    EMLAPPT meeting{};
    meeting.lpszKind = const_cast<LPSTR>(kOrganizedMeetingKind);
    meeting.nAttendees = 1;
    meeting.lpAttendees = &attendee;
    meeting.lpszDescription = description.data();
    meeting.lpszStart = start;
    meeting.lpszEnd = end;
    return teamcal::email::SendMeetingRequest(&meeting, description.c_str(), text.text(), &recipient, 1);
}
