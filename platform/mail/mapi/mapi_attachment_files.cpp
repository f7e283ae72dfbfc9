#include "mapi_attachment_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "win/files.h"

namespace mapi {
namespace {

constexpr std::size_t kMaxNameInFile = 40;

// The shown name cut to characters that are safe in a file name, so the copy keeps its extension.
std::string SafeSuffix(const mail::Attachment& attachment) {
    std::string name;
    for (char c : attachment.shownName.value_or("")) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
        name += safe ? c : '_';
    }
    if (name.size() > kMaxNameInFile) name = name.substr(name.size() - kMaxNameInFile);
    return name.empty() ? std::string() : "-" + name;
}

bool IsPrivateDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

}  // namespace

std::string AttachmentDirectory(const mail::User& reader) {
    // The layer's private directory: GetTempFileName with a number given only builds the name.
    char sample[kTempFileNameSize] = {};
    if (GetTempFileName(0, "MAP", 1, sample) == 0) return {};
    std::string base(sample);
    std::string dir = base.substr(0, base.rfind('/')) + "/mapi-" + reader.mailbox;
    if (::mkdir(dir.c_str(), 0700) == 0) ::chmod(dir.c_str(), 0700);
    return IsPrivateDirectory(dir) ? dir : std::string();
}

std::string WriteAttachmentCopy(const std::string& dir, const mail::Attachment& attachment) {
    std::string suffix = SafeSuffix(attachment);
    std::string path = dir + "/att-XXXXXX" + suffix;
    int fd = ::mkostemps(path.data(), static_cast<int>(suffix.size()), O_CLOEXEC);  // O_EXCL, 0600
    if (fd < 0) return {};
    std::string_view rest = attachment.data;
    bool written = true;
    while (written && !rest.empty()) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) written = false;
    if (!written) {
        ::unlink(path.c_str());
        return {};
    }
    return path;
}

}  // namespace mapi
