#include "groupsched/data/site/request_serial.h"

#include <unistd.h>

#include <string>

#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/settings/site_path.h"

namespace {

constexpr LONG kWrapAt = 0x7FFFFFFF;
constexpr LONG kSerialBytes = 4;

void PutLong(BYTE* bytes, LONG value) {
    auto bits = static_cast<DWORD>(value);
    for (int i = 0; i < kSerialBytes; ++i) bytes[i] = static_cast<BYTE>(bits >> (8 * i));
}

LONG GetLong(const BYTE* bytes) {
    DWORD bits = 0;
    for (int i = 0; i < kSerialBytes; ++i) bits |= static_cast<DWORD>(bytes[i]) << (8 * i);
    return static_cast<LONG>(bits);
}

// A new file appears only whole and only once: it is written under a name of this process and
// renamed into place, which fails when another process made the file first.
void MakeSerialFile(const std::string& path) {
    std::string ownName = path + "." + std::to_string(::getpid());
    HFILE made = _lcreat(ownName.c_str(), ATTR_NORMAL);
    if (made == HFILE_ERROR) return;
    BYTE first[kSerialBytes];
    PutLong(first, 1);
    bool written = _lwrite(made, first, sizeof first) == sizeof first;
    _lclose(made);
    if (!written || layer::RenameFile(ownName.c_str(), path.c_str()) != 0) layer::RemoveFile(ownName.c_str());
}

HFILE OpenSerialFile(const std::string& path) {
    HFILE file = _lopen(path.c_str(), OF_READWRITE | OF_SHARE_DENY_NONE);
    if (file != HFILE_ERROR) return file;
    MakeSerialFile(path);
    return _lopen(path.c_str(), OF_READWRITE | OF_SHARE_DENY_NONE);
}

// Reads v and writes v + 1 (1 instead of 2147483647); v, or -1 when the file holds no number.
LONG TakeNumber(HFILE file) {
    BYTE bytes[kSerialBytes];
    if (_llseek(file, 0, FILE_BEGIN) != 0 || _lread(file, bytes, sizeof bytes) != sizeof bytes) return -1;
    LONG value = GetLong(bytes);
    if (value < 1 || value >= kWrapAt) return -1;
    PutLong(bytes, value + 1 == kWrapAt ? 1 : value + 1);
    if (_llseek(file, 0, FILE_BEGIN) != 0 || _lwrite(file, bytes, sizeof bytes) != sizeof bytes) return -1;
    return value;
}

}  // namespace

LONG NextRequestSerial() {
    char site[kSitePathSize] = {};
    if (GetSitePath(site, sizeof site) == 0) return -1;
    HFILE file = OpenSerialFile(std::string(site) + "WGSERIAL.FIL");
    if (file == HFILE_ERROR) return -1;
    if (LockRange(file, TRUE, 0, kSerialBytes) != 0) {
        _lclose(file);
        return -1;
    }
    LONG value = TakeNumber(file);
    UnlockRange(file, 0, kSerialBytes);
    _lclose(file);
    return value;
}
