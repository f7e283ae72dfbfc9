#include "maildir.h"

#include <dirent.h>

#include <algorithm>

#include "file_io.h"
#include "mail/post_office.h"

namespace mail {
namespace {

constexpr std::string_view kTag = ".corvan";
constexpr std::string_view kInfo = ":2,";

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Maildir's flags letters in a name, empty when it has none.
std::string_view FlagsOf(std::string_view name) {
    std::size_t at = name.find(kInfo);
    return at == std::string_view::npos ? std::string_view{} : name.substr(at + kInfo.size());
}

// The id our own names begin with, empty for others.
std::string IdOf(std::string_view name) {
    if (name.size() < kMessageIdLength + kTag.size() || !IsMessageId(name.substr(0, kMessageIdLength)) ||
        name.substr(kMessageIdLength, kTag.size()) != kTag)
        return {};
    std::string_view rest = name.substr(kMessageIdLength + kTag.size());
    return rest.empty() || rest.substr(0, kInfo.size()) == kInfo ? std::string(name.substr(0, kMessageIdLength))
                                                                 : std::string{};
}

void ListDirectory(const std::string& dir, bool inCur, std::vector<MaildirFile>& files) {
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        std::string_view name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        bool seen = inCur && FlagsOf(name).find('S') != std::string_view::npos;
        files.push_back({dir + "/" + std::string(name), IdOf(name), seen});
    }
    ::closedir(listing);
}

}  // namespace

bool MakeMaildir(const std::string& path) {
    return MakePrivateDirectory(path) && MakePrivateDirectory(path + "/tmp") && MakePrivateDirectory(path + "/new") &&
           MakePrivateDirectory(path + "/cur");
}

std::vector<MaildirFile> MaildirFiles(const std::string& maildir) {
    std::vector<MaildirFile> files;
    ListDirectory(maildir + "/new", false, files);
    ListDirectory(maildir + "/cur", true, files);
    return files;
}

std::optional<MaildirFile> FindMaildirFile(const std::string& maildir, std::string_view id) {
    if (!IsMessageId(id)) return std::nullopt;
    for (MaildirFile& file : MaildirFiles(maildir)) {
        if (file.id == id) return std::move(file);
    }
    return std::nullopt;
}

std::string MaildirTarget(const std::string& maildir, std::string_view id, bool unread, std::string_view oldPath) {
    std::string name = std::string(id) + std::string(kTag);
    if (unread) return maildir + "/new/" + name;
    std::string flags(FlagsOf(FileName(oldPath)));
    if (flags.find('S') == std::string::npos) flags += 'S';
    std::sort(flags.begin(), flags.end());  // Maildir keeps the letters in order
    return maildir + "/cur/" + name + std::string(kInfo) + flags;
}

std::string MaildirNameFor(std::string_view path, std::string_view id) {
    std::string_view name = FileName(path);
    std::string_view dir = path.substr(0, path.size() - name.size());
    std::size_t info = name.find(kInfo);
    return std::string(dir) + std::string(id) + std::string(kTag) +
           std::string(info == std::string_view::npos ? std::string_view{} : name.substr(info));
}

}  // namespace mail
