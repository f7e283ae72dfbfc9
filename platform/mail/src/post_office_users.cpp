// The post office's users: adding, listing, log-on checks.
#include <algorithm>

#include "file_io.h"
#include "maildir.h"
#include "mail/name_resolution.h"
#include "mail/post_office.h"
#include "secrets/password_hash.h"
#include "staged_file.h"
#include "users_file.h"

namespace mail {
namespace {

std::optional<std::vector<UserEntry>> LoadEntries(const std::string& usersPath) {
    auto text = ReadWholeFile(usersPath);
    if (!text) return std::nullopt;
    return ParseUsersFile(*text);
}

}  // namespace

const char* StatusName(Status status) {
    switch (status) {
        case Status::ok: return "ok";
        case Status::notFound: return "not found";
        case Status::refused: return "refused";
        case Status::damaged: return "damaged";
        case Status::failed: return "failed";
    }
    return "?";
}

PostOffice::PostOffice(std::string directory) : directory_(std::move(directory)) {
    while (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
}

std::string PostOffice::Path(std::string_view name) const { return directory_ + "/" + std::string(name); }

Status PostOffice::AddUser(std::string_view mailboxName, std::string_view displayName, std::string_view password) {
    auto mailbox = NormalMailboxName(mailboxName);
    if (!mailbox || !IsValidDisplayName(displayName)) return Status::refused;
    if (!MakeDirectory(directory_, 0755) || !MakePrivateDirectory(Path("tmp")) ||
        !MakePrivateDirectory(Path("mailboxes"))) {
        return Status::failed;
    }
    LockedCounter lock(Path("post.lock"));
    if (!lock.held()) return Status::failed;

    std::vector<UserEntry> entries;
    if (auto text = ReadWholeFile(Path("users"))) {
        auto parsed = ParseUsersFile(*text);
        if (!parsed) return Status::damaged;
        entries = std::move(*parsed);
    }
    auto taken = [&](const UserEntry& e) {
        return e.user.mailbox == *mailbox || EqualNoCase(e.user.displayName, displayName);
    };
    if (std::any_of(entries.begin(), entries.end(), taken)) return Status::refused;
    auto hash = secrets::HashPassword(password, secrets::PasswordCase::Exact);
    if (!hash) return Status::failed;
    User user{*mailbox, std::string(displayName)};
    if (!MakeMaildir(MailboxPath(user))) return Status::failed;
    entries.push_back({user, *hash});

    StagedFile staged(Path("tmp"), FormatUsersFile(entries));
    return staged.ok() && staged.MoveTo(Path("users"), true) ? Status::ok : Status::failed;
}

std::optional<std::vector<User>> PostOffice::Users() const {
    auto entries = LoadEntries(Path("users"));
    if (!entries) return std::nullopt;
    std::vector<User> users;
    for (const UserEntry& entry : *entries) users.push_back(entry.user);
    return users;
}

std::optional<User> PostOffice::CheckLogon(std::string_view name, std::string_view password) const {
    auto entries = LoadEntries(Path("users"));
    if (!entries) return std::nullopt;
    for (const UserEntry& entry : *entries) {
        if (EqualNoCase(entry.user.mailbox, name) || EqualNoCase(entry.user.displayName, name)) {
            if (secrets::VerifyPassword(password, entry.passwordHash, secrets::PasswordCase::Exact)) return entry.user;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<User> PostOffice::FindUser(std::string_view address) const {
    auto users = Users();
    if (!users) return std::nullopt;
    for (const User& user : *users) {
        if (EqualNoCase(user.mailbox, address)) return user;
    }
    return std::nullopt;
}

}  // namespace mail
