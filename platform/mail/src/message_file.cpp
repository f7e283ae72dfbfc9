#include "message_file.h"

#include <gmime/gmime.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "decimal_number.h"
#include "meeting_headers.h"

namespace mail {
namespace {

constexpr char kClassHeader[] = "X-Corvan-Message-Class";
constexpr char kReceiptHeader[] = "X-Corvan-Receipt-Requested";
constexpr char kSentHeader[] = "X-Corvan-Sent";
constexpr char kNoNoteHeader[] = "X-Corvan-No-Note";
constexpr char kNoSubjectHeader[] = "X-Corvan-No-Subject";
constexpr char kPositionHeader[] = "X-Corvan-Attachment-Position";
constexpr char kFileFlagsHeader[] = "X-Corvan-Attachment-Flags";
constexpr char kOtherFlagsHeader[] = "X-Corvan-Flags";
constexpr char kYes[] = "yes";
constexpr std::uint32_t kNamedFlags = kUnread | kReceiptRequested | kSent;

void InitGMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

template <typename T>
struct Unref {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using Ref = std::unique_ptr<T, Unref<T>>;

GMimeObject* Object(void* object) { return GMIME_OBJECT(object); }

std::optional<std::uint32_t> Number(const char* text) {
    return text == nullptr ? std::nullopt : DecimalNumber(text);
}

// A part whose content is the bytes, base64 so that every byte comes back as it was.
void SetContent(GMimePart* part, std::string_view bytes) {
    Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
    Ref<GMimeDataWrapper> content(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part, content.get());
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
}

std::string ContentOf(GMimePart* part) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (content == nullptr) return {};
    Ref<GMimeStream> stream(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, stream.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

GMimeObject* TextPart(const std::string& note) {
    GMimeTextPart* text = g_mime_text_part_new_with_subtype("plain");
    g_mime_text_part_set_charset(text, "utf-8");
    SetContent(GMIME_PART(text), note);
    return Object(text);
}

GMimeObject* AttachmentPart(const Attachment& file) {
    GMimePart* part = g_mime_part_new_with_type("application", "octet-stream");
    g_mime_object_set_disposition(Object(part), GMIME_DISPOSITION_ATTACHMENT);
    if (file.shownName) g_mime_part_set_filename(part, file.shownName->c_str());
    g_mime_object_set_header(Object(part), kPositionHeader, std::to_string(file.position).c_str(), nullptr);
    g_mime_object_set_header(Object(part), kFileFlagsHeader, std::to_string(file.flags).c_str(), nullptr);
    SetContent(part, file.data);
    return Object(part);
}

GMimeAddressType AddressType(std::uint32_t recipientClass) {
    switch (recipientClass) {
        case kCc: return GMIME_ADDRESS_TYPE_CC;
        case kBcc: return GMIME_ADDRESS_TYPE_BCC;
        default: return GMIME_ADDRESS_TYPE_TO;
    }
}

// "YYYY/MM/DD HH:MM" as a local time; null for anything else.
GDateTime* LocalTime(const std::string& stamp) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char end = 0;
    if (std::sscanf(stamp.c_str(), "%4d/%2d/%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &end) != 5)
        return nullptr;
    return g_date_time_new_local(year, month, day, hour, minute, 0);
}

std::string Stamp(GDateTime* date) {
    if (date == nullptr) return {};
    GDateTime* local = g_date_time_to_local(date);
    gchar* text = g_date_time_format(local, "%Y/%m/%d %H:%M");
    std::string stamp = text != nullptr ? text : "";
    g_free(text);
    g_date_time_unref(local);
    return stamp;
}

void SetFlag(GMimeMessage* message, const char* header, bool on) {
    if (on) g_mime_object_set_header(Object(message), header, kYes, nullptr);
}

bool HasFlag(GMimeMessage* message, const char* header) {
    const char* value = g_mime_object_get_header(Object(message), header);
    return value != nullptr && std::string_view(value) == kYes;
}

// The people of one address list; false for a group or anything that is no mailbox.
bool TakePeople(InternetAddressList* list, std::uint32_t recipientClass, std::vector<Recipient>& people) {
    if (list == nullptr) return true;
    for (int i = 0; i < internet_address_list_length(list); ++i) {
        InternetAddress* address = internet_address_list_get_address(list, i);
        if (!INTERNET_ADDRESS_IS_MAILBOX(address)) return false;
        const char* name = internet_address_get_name(address);
        const char* addr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address));
        people.push_back({recipientClass, name != nullptr ? name : "", addr != nullptr ? addr : ""});
    }
    return true;
}

// A leaf part: the first inline text/plain part is the note, every other one an attachment.
bool TakePart(GMimeObject* object, Message& message) {
    if (!GMIME_IS_PART(object)) return true;
    GMimePart* part = GMIME_PART(object);
    GMimeContentType* type = g_mime_object_get_content_type(object);
    if (!message.note && !g_mime_part_is_attachment(part) && g_mime_content_type_is_type(type, "text", "plain")) {
        message.note = ContentOf(part);
        return true;
    }
    Attachment& file = message.attachments.emplace_back();
    const char* position = g_mime_object_get_header(object, kPositionHeader);
    const char* flags = g_mime_object_get_header(object, kFileFlagsHeader);
    auto positionValue = Number(position);
    auto flagsValue = Number(flags);
    if ((position != nullptr && !positionValue) || (flags != nullptr && !flagsValue)) return false;
    file.position = positionValue.value_or(0);
    file.flags = flagsValue.value_or(0);
    if (const char* name = g_mime_part_get_filename(part)) file.shownName = name;
    file.data = ContentOf(part);
    return true;
}

// Every leaf under the object, depth first.
bool TakeParts(GMimeObject* object, Message& message) {
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i) {
            if (!TakeParts(g_mime_multipart_get_part(multipart, i), message)) return false;
        }
        return true;
    }
    return TakePart(object, message);
}

// Notes whether the parser met a cut-short or malformed message, or anything it may have skipped.
void NoteDamage(gint64, GMimeParserWarning issue, const gchar*, gpointer damaged) {
    switch (issue) {
        case GMIME_WARN_MALFORMED_MULTIPART:
        case GMIME_WARN_TRUNCATED_MESSAGE:
        case GMIME_WARN_MALFORMED_MESSAGE:
        case GMIME_CRIT_INVALID_HEADER_NAME:
        case GMIME_CRIT_CONFLICTING_HEADER:
        case GMIME_CRIT_CONFLICTING_PARAMETER:
        case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY:
        case GMIME_CRIT_NESTING_OVERFLOW:
        case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT:
            *static_cast<bool*>(damaged) = true;
            break;
        default:
            break;
    }
}

struct FreeOptions {
    void operator()(GMimeParserOptions* options) const { g_mime_parser_options_free(options); }
};

}  // namespace

std::string FormatMessageFile(const Message& message, std::string_view id) {
    InitGMime();
    Ref<GMimeMessage> mime(g_mime_message_new(TRUE));
    GMimeObject* top = Object(mime.get());
    g_mime_object_set_header(top, std::string(kIdHeader).c_str(), std::string(id).c_str(), nullptr);
    if (message.originator)
        g_mime_message_add_mailbox(mime.get(), GMIME_ADDRESS_TYPE_FROM, message.originator->name.c_str(),
                                   message.originator->address.c_str());
    for (const Recipient& recipient : message.recipients)
        g_mime_message_add_mailbox(mime.get(), AddressType(recipient.recipientClass), recipient.name.c_str(),
                                   recipient.address.c_str());
    if (message.subject)
        g_mime_message_set_subject(mime.get(), message.subject->c_str(), "utf-8");
    else
        SetFlag(mime.get(), kNoSubjectHeader, true);
    if (GDateTime* date = LocalTime(message.dateReceived)) {
        g_mime_message_set_date(mime.get(), date);
        g_date_time_unref(date);
    }
    if (message.messageClass) g_mime_object_set_header(top, kClassHeader, message.messageClass->c_str(), nullptr);
    SetFlag(mime.get(), kReceiptHeader, (message.flags & kReceiptRequested) != 0);
    SetFlag(mime.get(), kSentHeader, (message.flags & kSent) != 0);
    SetFlag(mime.get(), kNoNoteHeader, !message.note);
    if (std::uint32_t other = message.flags & ~kNamedFlags)
        g_mime_object_set_header(top, kOtherFlagsHeader, std::to_string(other).c_str(), nullptr);
    if (message.meeting) WriteMeetingHeaders(top, *message.meeting);

    Ref<GMimeMultipart> body(g_mime_multipart_new_with_subtype("mixed"));
    if (message.note) {
        Ref<GMimeObject> text(TextPart(*message.note));
        g_mime_multipart_add(body.get(), text.get());
    }
    for (const Attachment& file : message.attachments) {
        Ref<GMimeObject> part(AttachmentPart(file));
        g_mime_multipart_add(body.get(), part.get());
    }
    g_mime_message_set_mime_part(mime.get(), Object(body.get()));

    Ref<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(top, nullptr, out.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

std::size_t IdOffset(std::string_view text) {
    const std::string prefix = std::string(kIdHeader) + ": ";
    if (text.substr(0, prefix.size()) == prefix) return prefix.size();
    std::size_t at = text.find("\n" + prefix);
    return at == std::string_view::npos ? at : at + 1 + prefix.size();
}

bool ParseMessageFile(std::string_view text, Message& message) {
    InitGMime();
    message = Message{};
    Ref<GMimeStream> in(g_mime_stream_mem_new_with_buffer(text.data(), text.size()));
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(in.get()));
    std::unique_ptr<GMimeParserOptions, FreeOptions> options(g_mime_parser_options_new());
    bool damaged = false;
    g_mime_parser_options_set_warning_callback(options.get(), NoteDamage, &damaged);
    GMimeMessage* parsed = g_mime_parser_construct_message(parser.get(), options.get());
    if (parsed == nullptr) return false;
    Ref<GMimeMessage> mime(parsed);
    if (damaged) return false;
    GMimeObject* top = Object(parsed);
    if (g_mime_object_get_header_list(top) == nullptr ||
        g_mime_header_list_get_count(g_mime_object_get_header_list(top)) == 0)
        return false;

    std::vector<Recipient> from;
    if (!TakePeople(g_mime_message_get_from(parsed), kOriginator, from) || from.size() > 1) return false;
    if (!from.empty()) message.originator = from.front();
    if (!TakePeople(g_mime_message_get_to(parsed), kTo, message.recipients) ||
        !TakePeople(g_mime_message_get_cc(parsed), kCc, message.recipients) ||
        !TakePeople(g_mime_message_get_bcc(parsed), kBcc, message.recipients))
        return false;
    if (const char* subject = g_mime_message_get_subject(parsed))
        message.subject = subject;
    else if (!HasFlag(parsed, kNoSubjectHeader))
        message.subject = "";
    message.dateReceived = Stamp(g_mime_message_get_date(parsed));
    if (const char* messageClass = g_mime_object_get_header(top, kClassHeader)) message.messageClass = messageClass;
    if (HasFlag(parsed, kReceiptHeader)) message.flags |= kReceiptRequested;
    if (HasFlag(parsed, kSentHeader)) message.flags |= kSent;
    if (const char* other = g_mime_object_get_header(top, kOtherFlagsHeader)) {
        auto value = Number(other);
        if (!value || (*value & kNamedFlags) != 0) return false;
        message.flags |= *value;
    }
    if (!ReadMeetingHeaders(top, &message.meeting)) return false;

    if (GMimeObject* body = g_mime_message_get_mime_part(parsed)) {
        if (!TakeParts(body, message)) return false;
    }
    if (HasFlag(parsed, kNoNoteHeader)) {
        if (message.note) return false;
    } else if (!message.note) {
        message.note = "";
    }
    return true;
}

}  // namespace mail
