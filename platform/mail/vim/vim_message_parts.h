// The parts of an open message as VIM numbers them: its items (the note first, then the files)
// and its recipients of one class.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/vim.h"
#include "mail/message.h"

namespace vim {

struct ItemView {
    ULONG itemClass;
    std::string type;
    std::string name;
    std::string_view data;
};

// Every item of the message; an item's reference is its place in this list, from 1.
std::vector<ItemView> ItemsOf(const mail::Message& message);

// The post office's recipient class for a VIM one; nullopt for another value.
std::optional<std::uint32_t> MailClassOf(ULONG vimClass);
// The recipients of the class, in the message's order.
std::vector<const mail::Recipient*> RecipientsOf(const mail::Message& message, std::uint32_t mailClass);

}  // namespace vim
