// The address lists of a post office: one public list shared by every user and one private list
// per user, each naming users of the post office in the order they were added.
//
// Files, in the post office's directory:
//   lists/public           the public list: one mailbox name a line
//   lists/private/<owner>  the owner's private list, likewise
// A list that has no file is empty. Changes are made under the post office's lock and written
// whole through tmp/, as the users file is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/post_office.h"

namespace mail {

class AddressLists {
public:
    explicit AddressLists(const PostOffice& office) : office_(office) {}

    // The users of the list (the public list for an empty owner), in list order; names that no
    // longer name a user are passed over. nullopt when the owner is no user or a file is damaged.
    std::optional<std::vector<User>> Members(std::string_view owner) const;
    // notFound when the mailbox or the owner is no user; refused when the list has it already.
    Status Add(std::string_view owner, std::string_view mailbox);
    // notFound when the list does not have it.
    Status Remove(std::string_view owner, std::string_view mailbox);

private:
    // The list's file; empty when the owner is no mailbox name.
    std::string ListPath(std::string_view owner) const;
    Status Change(std::string_view owner, std::string_view mailbox, bool add);

    const PostOffice& office_;
};

}  // namespace mail
