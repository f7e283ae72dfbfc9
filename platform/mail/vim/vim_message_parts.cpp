#include "vim_message_parts.h"

namespace vim {

std::vector<ItemView> ItemsOf(const mail::Message& message) {
    std::vector<ItemView> items;
    if (message.note) items.push_back({VIM_NOTE, VIM_TEXT, "Note", *message.note});
    for (const mail::Attachment& attachment : message.attachments) {
        items.push_back({VIM_FILE, "", attachment.shownName.value_or(""), attachment.data});
    }
    return items;
}

std::optional<std::uint32_t> MailClassOf(ULONG vimClass) {
    switch (vimClass) {
        case VIM_TO: return mail::kTo;
        case VIM_CC: return mail::kCc;
        case VIM_BCC: return mail::kBcc;
        default: return std::nullopt;
    }
}

std::vector<const mail::Recipient*> RecipientsOf(const mail::Message& message, std::uint32_t mailClass) {
    std::vector<const mail::Recipient*> found;
    for (const mail::Recipient& recipient : message.recipients) {
        if (recipient.recipientClass == mailClass) found.push_back(&recipient);
    }
    return found;
}

}  // namespace vim
