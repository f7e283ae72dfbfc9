#include "legacy_message_file.h"

#include <optional>

#include "decimal_number.h"

namespace mail {
namespace {

constexpr std::string_view kMagic = "CORVAN-MAIL 1\n";
constexpr std::size_t kMaxItem = std::size_t{1} << 30;

// Reads "<tag> <length>\n<bytes>\n" items one at a time.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& tag, std::string_view& bytes) {
        std::size_t space = rest_.find(' ');
        std::size_t newline = rest_.find('\n');
        if (space == std::string_view::npos || newline == std::string_view::npos || space > newline) return false;
        tag = rest_.substr(0, space);
        std::string_view lengthText = rest_.substr(space + 1, newline - space - 1);
        std::size_t length = 0;
        auto [end, error] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
        if (lengthText.empty() || error != std::errc{} || end != lengthText.data() + lengthText.size() ||
            length > kMaxItem) {
            return false;
        }
        rest_.remove_prefix(newline + 1);
        if (rest_.size() < length + 1 || rest_[length] != '\n') return false;
        bytes = rest_.substr(0, length);
        rest_.remove_prefix(length + 1);
        return true;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Builds the message from items; person and file fields go to the one opened last.
class MessageBuilder {
public:
    explicit MessageBuilder(Message& message) : message_(message) {}

    bool Take(std::string_view tag, std::string_view bytes) {
        if (tag == "class") return Set(message_.messageClass, bytes);
        if (tag == "subject") return Set(message_.subject, bytes);
        if (tag == "note") return Set(message_.note, bytes);
        if (tag == "date") return (message_.dateReceived = bytes, true);
        if (tag == "flags") return SetNumber(message_.flags, bytes);
        if (tag == "originator") return OpenPerson(bytes, true);
        if (tag == "recipient") return OpenPerson(bytes, false);
        if (tag == "name") return person_ != nullptr && (person_->name = bytes, true);
        if (tag == "address") return person_ != nullptr && (person_->address = bytes, true);
        if (tag == "attachment") return OpenAttachment(bytes);
        if (tag == "file-flags") return file_ != nullptr && SetNumber(file_->flags, bytes);
        if (tag == "shown-name") return file_ != nullptr && Set(file_->shownName, bytes);
        if (tag == "data") return file_ != nullptr && (file_->data = bytes, true);
        return false;
    }

private:
    static bool Set(std::optional<std::string>& field, std::string_view bytes) {
        field = std::string(bytes);
        return true;
    }
    static bool SetNumber(std::uint32_t& field, std::string_view bytes) {
        auto value = DecimalNumber(bytes);
        if (value) field = *value;
        return value.has_value();
    }
    bool OpenPerson(std::string_view classText, bool originator) {
        auto recipientClass = DecimalNumber(classText);
        if (!recipientClass || (originator ? *recipientClass != kOriginator
                                           : *recipientClass < kTo || *recipientClass > kBcc)) {
            return false;
        }
        Recipient person{*recipientClass, {}, {}};
        if (originator) {
            if (message_.originator) return false;
            person_ = &message_.originator.emplace(person);
        } else {
            person_ = &message_.recipients.emplace_back(person);
        }
        file_ = nullptr;
        return true;
    }
    bool OpenAttachment(std::string_view positionText) {
        auto position = DecimalNumber(positionText);
        if (!position) return false;
        file_ = &message_.attachments.emplace_back();
        file_->position = *position;
        person_ = nullptr;
        return true;
    }

    Message& message_;
    Recipient* person_ = nullptr;
    Attachment* file_ = nullptr;
};

}  // namespace

bool ParseLegacyMessageFile(std::string_view text, Message& message) {
    message = Message{};
    if (text.substr(0, kMagic.size()) != kMagic) return false;
    ItemReader reader(text.substr(kMagic.size()));
    MessageBuilder builder(message);
    std::string_view tag;
    std::string_view bytes;
    while (reader.Next(tag, bytes)) {
        if (tag == "end") return bytes.empty() && reader.AtEnd();
        if (!builder.Take(tag, bytes)) return false;
    }
    return false;
}

}  // namespace mail
