#include "mail/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace mail {

void Trace(std::string_view kind, std::string_view text) {
    const char* path = std::getenv(kTraceVariable);
    if (path == nullptr || path[0] == '\0') return;
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::string line(kind);
    line += ' ';
    line.append(text);
    line += '\n';
    // One write per line, so lines of several processes do not mix.
    [[maybe_unused]] ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

}  // namespace mail
