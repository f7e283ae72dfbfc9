#include "meeting_headers.h"

#include <string>
#include <vector>

#include "decimal_number.h"

namespace mail {
namespace {

constexpr char kKindHeader[] = "X-Corvan-Meeting-Kind";
constexpr char kIdHeader[] = "X-Corvan-Meeting-Id";
constexpr char kDescriptionHeader[] = "X-Corvan-Meeting-Description";
constexpr char kStartHeader[] = "X-Corvan-Meeting-Start";
constexpr char kEndHeader[] = "X-Corvan-Meeting-End";
constexpr char kAttendeeHeader[] = "X-Corvan-Meeting-Attendee";

void Set(GMimeObject* top, const char* header, const std::string& value) {
    g_mime_object_set_header(top, header, value.c_str(), "utf-8");
}

std::string AttendeeValue(const MeetingAttendee& attendee) {
    InternetAddress* address =
        internet_address_mailbox_new(attendee.person.name.c_str(), attendee.person.address.c_str());
    // Encoded, so the value is plain ASCII that the address parser takes back as it was.
    char* text = internet_address_to_string(address, nullptr, TRUE);
    std::string value = attendee.kind + " " + std::to_string(attendee.status) + " " + (text != nullptr ? text : "");
    g_free(text);
    g_object_unref(address);
    return value;
}

// "kind status person"; false for anything else.
bool ParseAttendee(const std::string& value, MeetingAttendee& attendee) {
    const std::size_t kindEnd = value.find(' ');
    const std::size_t statusEnd = kindEnd == std::string::npos ? kindEnd : value.find(' ', kindEnd + 1);
    if (statusEnd == std::string::npos) return false;
    attendee.kind = value.substr(0, kindEnd);
    auto status = DecimalNumber(value.substr(kindEnd + 1, statusEnd - kindEnd - 1));
    if (!status) return false;
    attendee.status = *status;
    InternetAddressList* list = internet_address_list_parse(nullptr, value.c_str() + statusEnd + 1);
    if (list == nullptr) return false;
    bool one = internet_address_list_length(list) == 1 &&
               INTERNET_ADDRESS_IS_MAILBOX(internet_address_list_get_address(list, 0));
    if (one) {
        InternetAddress* address = internet_address_list_get_address(list, 0);
        const char* name = internet_address_get_name(address);
        const char* addr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address));
        attendee.person = {kTo, name != nullptr ? name : "", addr != nullptr ? addr : ""};
    }
    g_object_unref(list);
    return one;
}

// The values of every header of the name, in order: decoded, or raw (unfolded, without the
// leading blanks) for the attendees, whose addresses the address parser decodes.
std::vector<std::string> Values(GMimeObject* top, const char* name, bool raw = false) {
    std::vector<std::string> values;
    GMimeHeaderList* headers = g_mime_object_get_header_list(top);
    for (int i = 0; headers != nullptr && i < g_mime_header_list_get_count(headers); ++i) {
        GMimeHeader* header = g_mime_header_list_get_header_at(headers, i);
        if (g_ascii_strcasecmp(g_mime_header_get_name(header), name) != 0) continue;
        const char* value = raw ? g_mime_header_get_raw_value(header) : g_mime_header_get_value(header);
        std::string text = value != nullptr ? value : "";
        if (raw) {
            std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
            text.erase(0, text.find_first_not_of(" \t"));
        }
        values.push_back(std::move(text));
    }
    return values;
}

// The one value of the header: nullopt in *value when it is absent; false when it is repeated.
bool Single(GMimeObject* top, const char* name, std::optional<std::string>* value) {
    std::vector<std::string> values = Values(top, name);
    if (values.size() > 1) return false;
    *value = values.empty() ? std::nullopt : std::optional<std::string>(values.front());
    return true;
}

}  // namespace

void WriteMeetingHeaders(GMimeObject* top, const Meeting& meeting) {
    Set(top, kKindHeader, meeting.kind);
    if (!meeting.id.empty()) Set(top, kIdHeader, meeting.id);
    if (meeting.description) Set(top, kDescriptionHeader, *meeting.description);
    Set(top, kStartHeader, meeting.start);
    Set(top, kEndHeader, meeting.end);
    for (const MeetingAttendee& attendee : meeting.attendees) {
        g_mime_object_append_header(top, kAttendeeHeader, AttendeeValue(attendee).c_str(), nullptr);
    }
}

bool ReadMeetingHeaders(GMimeObject* top, std::optional<Meeting>* meeting) {
    meeting->reset();
    std::optional<std::string> kind, id, start, end;
    Meeting found;
    if (!Single(top, kKindHeader, &kind) || !Single(top, kIdHeader, &id) ||
        !Single(top, kDescriptionHeader, &found.description) || !Single(top, kStartHeader, &start) ||
        !Single(top, kEndHeader, &end))
        return false;
    const std::vector<std::string> attendees = Values(top, kAttendeeHeader, true);
    if (!kind) return !id && !found.description && !start && !end && attendees.empty();
    if (attendees.size() > kMaxMeetingAttendees) return false;
    found.kind = *kind;
    found.id = id.value_or("");
    found.start = start.value_or("");
    found.end = end.value_or("");
    for (const std::string& value : attendees) {
        if (!ParseAttendee(value, found.attendees.emplace_back())) return false;
    }
    if (!IsValidMeeting(found)) return false;
    *meeting = std::move(found);
    return true;
}

}  // namespace mail
