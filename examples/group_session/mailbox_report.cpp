#include <cstdio>
#include <string>

#include "mail/post_office.h"
#include "session_mail.h"

namespace {

// The text with its line breaks shown as \n, so that a field stays one transcript line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return line;
}

std::string Person(const mail::Recipient& person) { return person.name + " <" + person.address + ">"; }

void PrintField(const char* name, const std::string& value) { std::printf("  %-20s %s\n", name, value.c_str()); }

void PrintMessage(const mail::Message& message) {
    PrintField("From:", message.originator ? Person(*message.originator) : "(none)");
    for (const mail::Recipient& recipient : message.recipients) PrintField("To:", Person(recipient));
    PrintField("Subject:", message.subject.value_or("(none)"));
    PrintField("Received:", message.dateReceived);
    PrintField("Class:", message.messageClass.value_or("(ordinary message)"));
    PrintField("Unread:", (message.flags & mail::kUnread) != 0 ? "yes" : "no");
    if (const auto& meeting = message.meeting) {
        PrintField("Meeting:", meeting->kind);
        PrintField("Description:", meeting->description.value_or("(none)"));
        PrintField("Start:", meeting->start);
        PrintField("End:", meeting->end);
        for (const mail::MeetingAttendee& attendee : meeting->attendees) {
            PrintField("Attendee:", attendee.kind + " " + Person(attendee.person));
        }
    }
    PrintField("Text:", OneLine(message.note.value_or("")));
}

}  // namespace

bool ReportMailbox(const std::string& postOffice, const std::string& mailbox) {
    mail::PostOffice office(postOffice);
    auto owner = office.FindUser(mailbox);
    if (!owner) {
        std::printf("no user %s in the post office %s\n", mailbox.c_str(), postOffice.c_str());
        return false;
    }
    const auto ids = office.MessageIds(*owner);
    std::printf("%s's mailbox: %zu message(s)\n", owner->displayName.c_str(), ids.size());
    for (const std::string& id : ids) {
        mail::Message message;
        if (office.Read(*owner, id, message) != mail::Status::ok) {
            std::printf("message %s cannot be read\n", id.c_str());
            return false;
        }
        std::printf("message %s\n", id.c_str());
        PrintMessage(message);
    }
    return !ids.empty();
}
