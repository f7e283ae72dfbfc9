#include "groupsched/requests/applied_requests.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "groupsched/data/state/module_state.h"
#include "win/paths.h"

namespace {

constexpr std::size_t kMaxMakerLength = 31;
constexpr LONG kLargestNumber = 0x7FFFFFFF;

using AppliedMap = std::map<LONG, AppliedRequest>;

// A positive decimal number without sign or blanks, at most kLargestNumber.
std::optional<LONG> ReadNumber(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value <= 0 || value > kLargestNumber) return std::nullopt;
    return static_cast<LONG>(value);
}

bool IsMakerName(const std::string& name) {
    if (name.empty() || name.size() > kMaxMakerLength) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// One line "<host id> <request number> <maker>"; false when it is not one.
bool ReadLine(const std::string& line, LONG* hostId, AppliedRequest* entry) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) return false;
    auto host = ReadNumber(line.substr(0, first));
    auto number = ReadNumber(line.substr(first + 1, second - first - 1));
    std::string maker = line.substr(second + 1);
    if (!host || !number || !IsMakerName(maker)) return false;
    *hostId = *host;
    *entry = {*number, std::move(maker)};
    return true;
}

AppliedMap Load() {
    AppliedMap entries;
    const std::string path = AppliedRequestsPath();
    if (path.empty()) return entries;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    // No more is read than the bounds allow, however long the lines are.
    std::size_t bytesLeft = kMaxAppliedRecords * (kMaxAppliedLine + 1);
    for (std::size_t lines = 0; lines < kMaxAppliedRecords && file && bytesLeft > 0; ++lines) {
        line.clear();
        // A line is read up to its bound; a longer one is passed over to its end.
        char c = 0;
        bool tooLong = false;
        while (bytesLeft > 0 && file.get(c) && c != '\n') {
            --bytesLeft;
            if (line.size() < kMaxAppliedLine) line.push_back(c);
            else tooLong = true;
        }
        if (bytesLeft > 0 && c == '\n') --bytesLeft;
        LONG hostId = 0;
        AppliedRequest entry;
        if (!tooLong && ReadLine(line, &hostId, &entry)) entries[hostId] = std::move(entry);
    }
    return entries;
}

// Writes the whole record under a private name, then puts it in place, so that a reader never
// meets half a file.
bool Store(const AppliedMap& entries) {
    const std::string path = AppliedRequestsPath();
    if (path.empty()) return false;
    const std::string staged = path + ".new";
    ::unlink(staged.c_str());
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string text;
    for (const auto& [hostId, entry] : entries) {
        char numbers[32];
        std::snprintf(numbers, sizeof numbers, "%ld %ld ", static_cast<long>(hostId),
                      static_cast<long>(entry.requestNumber));
        text += numbers + entry.maker + '\n';
    }
    bool written = ::fchmod(fd, 0600) == 0;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) written = false;
        else done += static_cast<std::size_t>(n);
    }
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(staged.c_str(), path.c_str()) != 0) {
        ::unlink(staged.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string AppliedRequestsPath() {
    std::string directory = teamcal::LocalDirectory();
    if (directory.empty()) return "";
    if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
    return layer::MapPath((directory + "WGAPPLY.DAT").c_str());
}

std::optional<AppliedRequest> AppliedRequestOf(LONG hostId) {
    AppliedMap entries = Load();
    auto found = entries.find(hostId);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

bool RememberAppliedRequest(LONG hostId, LONG requestNumber, const std::string& maker) {
    if (hostId <= 0 || requestNumber <= 0 || !IsMakerName(maker)) return false;
    AppliedMap entries = Load();
    entries[hostId] = {requestNumber, maker};
    return Store(entries);
}

void ForgetAppliedRequest(LONG hostId) {
    AppliedMap entries = Load();
    if (entries.erase(hostId) != 0) Store(entries);
}
