// A message as the post office keeps it: one copy per recipient mailbox.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mail {

// Recipient classes, as Simple MAPI numbers them.
constexpr std::uint32_t kOriginator = 0;
constexpr std::uint32_t kTo = 1;
constexpr std::uint32_t kCc = 2;
constexpr std::uint32_t kBcc = 3;

// Message flags kept per copy.
constexpr std::uint32_t kUnread = 0x1;
constexpr std::uint32_t kReceiptRequested = 0x2;
constexpr std::uint32_t kSent = 0x4;

struct Recipient {
    std::uint32_t recipientClass = kTo;
    std::string name;     // display name
    std::string address;  // mailbox name
    friend bool operator==(const Recipient&, const Recipient&) = default;
};

// A file carried by the message: its bytes, the name shown to the reader and where it stands in
// the note text.
struct Attachment {
    std::uint32_t position = 0;
    std::uint32_t flags = 0;
    std::optional<std::string> shownName;
    std::string data;
    friend bool operator==(const Attachment&, const Attachment&) = default;
};

// A meeting carried by a meeting request or response, as the meeting library keeps it: the
// organiser's appointment (kind, its id in his meeting store, description, start and end as
// "YYYY/MM/DD HH:MM") and its attendees (kind such as "Individual", the person, a status word).
struct MeetingAttendee {
    std::string kind;
    Recipient person;
    std::uint32_t status = 0;
    friend bool operator==(const MeetingAttendee&, const MeetingAttendee&) = default;
};

struct Meeting {
    std::string kind;
    std::string id;
    std::optional<std::string> description;
    std::string start;
    std::string end;
    std::vector<MeetingAttendee> attendees;
    friend bool operator==(const Meeting&, const Meeting&) = default;
};

// Limits of what a meeting holds; the file form refuses a meeting beyond them.
constexpr std::size_t kMaxMeetingWord = 64;        // kind, attendee kind, id
constexpr std::size_t kMaxMeetingText = 255;       // description
constexpr std::size_t kMaxMeetingAttendees = 256;
// "YYYY/MM/DD HH:MM" with a real date and time of day.
bool IsMeetingTime(std::string_view text);
// Within the limits above, with times of that form, words of letters and digits only.
bool IsValidMeeting(const Meeting& meeting);

struct Message {
    std::optional<std::string> messageClass;  // absent or empty for an ordinary message
    std::optional<std::string> subject;
    std::optional<std::string> note;
    std::string dateReceived;                 // "YYYY/MM/DD HH:MM", stamped at delivery
    std::uint32_t flags = 0;
    std::optional<Recipient> originator;      // stamped from the sender's session
    std::vector<Recipient> recipients;        // classes kTo, kCc, kBcc
    std::vector<Attachment> attachments;
    std::optional<Meeting> meeting;           // meeting requests and responses
    friend bool operator==(const Message&, const Message&) = default;
};

// Ordinary (interpersonal) messages: no class, an empty class, "IPM" or a class starting "IPM.".
bool IsOrdinaryClass(const std::optional<std::string>& messageClass);

}  // namespace mail
