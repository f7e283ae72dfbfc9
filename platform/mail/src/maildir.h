// A mailbox as a Maildir: tmp/, new/ and cur/ (mode 0700). A message file is named
// "<id>.corvan" (its id, then our tag, so the name is unique); in cur/ it carries Maildir's info
// ":2,<flags>", where S means seen. A message in new/, or in cur/ without S, is unread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mail {

// Makes the Maildir and its three directories when missing.
bool MakeMaildir(const std::string& path);

struct MaildirFile {
    std::string path;
    std::string id;  // empty for a file another program put there, not yet given an id
    bool seen = false;
};

// The message files in new/ and cur/, leaving out the hidden ones.
std::vector<MaildirFile> MaildirFiles(const std::string& maildir);
// The file of the message with the id; nullopt when there is none.
std::optional<MaildirFile> FindMaildirFile(const std::string& maildir, std::string_view id);
// Where a message with the id lands: new/ when unread, else cur/ with S added to the flags that
// the old name (may be empty) carried.
std::string MaildirTarget(const std::string& maildir, std::string_view id, bool unread, std::string_view oldPath = {});

// The path of the file at path when it is given the id: the same directory and flags.
std::string MaildirNameFor(std::string_view path, std::string_view id);

}  // namespace mail
