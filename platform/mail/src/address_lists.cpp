#include "mail/address_lists.h"

#include <algorithm>

#include "file_io.h"
#include "staged_file.h"
#include "users_file.h"

namespace mail {
namespace {

// The mailbox names of a list file; nullopt when a line is not one.
std::optional<std::vector<std::string>> ParseList(std::string_view text) {
    std::vector<std::string> names;
    if (!text.empty() && text.back() != '\n') return std::nullopt;  // cut short
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        auto name = NormalMailboxName(line);
        if (!name || *name != line) return std::nullopt;
        names.push_back(*name);
    }
    return names;
}

// The list's names; empty for a missing file.
std::optional<std::vector<std::string>> LoadList(const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) return std::vector<std::string>{};
    return ParseList(*text);
}

}  // namespace

std::string AddressLists::ListPath(std::string_view owner) const {
    if (owner.empty()) return office_.directory() + "/lists/public";
    auto mailbox = NormalMailboxName(owner);
    return mailbox ? office_.directory() + "/lists/private/" + *mailbox : std::string();
}

std::optional<std::vector<User>> AddressLists::Members(std::string_view owner) const {
    auto users = office_.Users();
    if (!users || (!owner.empty() && !office_.FindUser(owner))) return std::nullopt;
    auto names = LoadList(ListPath(owner));
    if (!names) return std::nullopt;
    std::vector<User> members;
    for (const std::string& name : *names) {
        auto user = std::find_if(users->begin(), users->end(), [&](const User& u) { return u.mailbox == name; });
        if (user != users->end()) members.push_back(*user);
    }
    return members;
}

Status AddressLists::Add(std::string_view owner, std::string_view mailbox) { return Change(owner, mailbox, true); }

Status AddressLists::Remove(std::string_view owner, std::string_view mailbox) {
    return Change(owner, mailbox, false);
}

Status AddressLists::Change(std::string_view owner, std::string_view mailbox, bool add) {
    auto member = office_.FindUser(mailbox);
    if ((add && !member) || (!owner.empty() && !office_.FindUser(owner))) return Status::notFound;
    auto name = NormalMailboxName(mailbox);
    if (!name) return Status::notFound;
    const std::string dir = office_.directory();
    if (!MakeDirectory(dir + "/lists", 0755) || !MakeDirectory(dir + "/lists/private", 0755)) return Status::failed;
    LockedCounter lock(dir + "/post.lock");
    if (!lock.held()) return Status::failed;
    const std::string path = ListPath(owner);
    auto names = LoadList(path);
    if (!names) return Status::damaged;
    auto listed = std::find(names->begin(), names->end(), *name);
    if (add == (listed != names->end())) return add ? Status::refused : Status::notFound;
    if (add) {
        names->push_back(*name);
    } else {
        names->erase(listed);
    }
    std::string text;
    for (const std::string& n : *names) text += n + "\n";
    StagedFile staged(dir + "/tmp", text);
    return staged.ok() && staged.MoveTo(path, true) ? Status::ok : Status::failed;
}

}  // namespace mail
