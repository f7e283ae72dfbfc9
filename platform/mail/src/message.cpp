#include "mail/message.h"

#include <algorithm>
#include <cstdio>

namespace mail {

bool IsOrdinaryClass(const std::optional<std::string>& messageClass) {
    if (!messageClass || messageClass->empty()) return true;
    return *messageClass == "IPM" || messageClass->starts_with("IPM.");
}

namespace {

bool IsWord(const std::string& word) {
    return !word.empty() && word.size() <= kMaxMeetingWord && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool IsLine(const std::string& text, std::size_t limit) {
    return text.size() <= limit && text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

bool IsMeetingTime(std::string_view text) {
    if (text.size() != 16) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char expected = i == 4 || i == 7 ? '/' : i == 10 ? ' ' : i == 13 ? ':' : '9';
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (expected == '9' ? !digit : text[i] != expected) return false;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    std::sscanf(std::string(text).c_str(), "%4d/%2d/%2d %2d:%2d", &year, &month, &day, &hour, &minute);
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && minute <= 59 &&
           (hour <= 23 || (hour == 24 && minute == 0));  // 24:00 ends a day
}

bool IsValidMeeting(const Meeting& meeting) {
    if (!IsWord(meeting.kind) || (!meeting.id.empty() && !IsWord(meeting.id))) return false;
    if (meeting.description && !IsLine(*meeting.description, kMaxMeetingText)) return false;
    if (!IsMeetingTime(meeting.start) || !IsMeetingTime(meeting.end)) return false;
    if (meeting.attendees.size() > kMaxMeetingAttendees) return false;
    return std::all_of(meeting.attendees.begin(), meeting.attendees.end(), [](const MeetingAttendee& attendee) {
        return IsWord(attendee.kind) && IsLine(attendee.person.name, kMaxMeetingText) &&
               IsLine(attendee.person.address, kMaxMeetingText);
    });
}

}  // namespace mail
