// OpenFile: parse, delete, test for, create or open a file, reporting in an OFSTRUCT.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "system/files/file_table.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

bool ParentExists(const std::string& path) {
    struct stat st {};
    std::string parent = path.substr(0, path.rfind('/') + 1);
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The DOS error code OpenFile reports for an errno value.
WORD DosError(int error, const std::string& path) {
    switch (error) {
        case 0: return 0;
        case ENOENT: return ParentExists(path) ? 2 : 3;
        case ENOTDIR: return 3;
        case EMFILE:
        case ENFILE: return 4;
        case EINVAL: return 12;
        case EEXIST: return 80;
        default: return 5;  // access denied covers the rest: the file is there but not for us
    }
}

void Report(OFSTRUCT* info, const std::string& mappedPath, int error) {
    if (info == nullptr) return;
    info->cBytes = sizeof(OFSTRUCT);
    info->fFixedDisk = 1;
    info->nErrCode = DosError(error, mappedPath);
    std::memset(info->reserved, 0, sizeof info->reserved);
    std::size_t n = std::min(mappedPath.size(), sizeof info->szPathName - 1);
    std::memcpy(info->szPathName, mappedPath.data(), n);
    info->szPathName[n] = '\0';
}

// The open(2) flags for an opening style, -1 for a bad access mode.
int OpenFlags(UINT style) {
    int access = layer::files::AccessFlags(style);
    if (access < 0 || !(style & OF_CREATE)) return access;
    return (access == O_RDONLY ? O_RDWR : access) | O_CREAT | O_TRUNC;
}

}  // namespace

HFILE WINAPI OpenFile(LPCSTR pathName, OFSTRUCT* openInfo, UINT style) {
    const char* name = (style & OF_REOPEN) && openInfo != nullptr ? openInfo->szPathName : pathName;
    if (name == nullptr) {
        Report(openInfo, "", ENOENT);
        return HFILE_ERROR;
    }
    std::string mapped = layer::MapPath(name);
    if (style & OF_PARSE) {
        Report(openInfo, mapped, 0);
        return 0;
    }
    if (style & OF_DELETE) {
        bool deleted = ::unlink(mapped.c_str()) == 0;
        Report(openInfo, mapped, deleted ? 0 : errno);
        return deleted ? 1 : HFILE_ERROR;
    }
    int flags = OpenFlags(style);
    if (flags < 0) {
        Report(openInfo, mapped, EINVAL);
        return HFILE_ERROR;
    }
    HFILE file = layer::files::Open(mapped, flags);
    Report(openInfo, mapped, file == HFILE_ERROR ? errno : 0);
    if (file != HFILE_ERROR && (style & OF_EXIST)) layer::files::Close(file);
    return file;
}
