// Files of the system API: the _lopen family and OpenFile over the layer's file table, temporary
// file names, byte-range locks, and the run time's remove/rename/_getcwd/_chdir.
//
// Every name passes through layer::MapPath, so "C:\SITE\WGAPPT.FIL" finds /site/wgappt.fil.
// An HFILE is a small number from the layer's own table (never 0 or -1), backed by a POSIX
// descriptor opened with O_CLOEXEC; a closed handle's number is not handed out again until the
// table wraps, so using it after _lclose fails with HFILE_ERROR.
#pragma once

#include "win/types.h"

// Access and share modes (_lopen, OpenFile). Share modes are accepted and ignored: several users
// are several processes, and they keep out of each other with LockFile.
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_COMPAT = 0x0000;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_READ = 0x0030;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
// OpenFile actions.
constexpr UINT OF_PARSE = 0x0100;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_VERIFY = 0x0400;
constexpr UINT OF_CANCEL = 0x0800;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_PROMPT = 0x2000;
constexpr UINT OF_EXIST = 0x4000;
constexpr UINT OF_REOPEN = 0x8000;

// _lcreat attributes. Only read-only has an effect: a file it creates gets mode 0444.
constexpr int ATTR_NORMAL = 0x00;
constexpr int ATTR_READONLY = 0x01;
constexpr int ATTR_HIDDEN = 0x02;
constexpr int ATTR_SYSTEM = 0x04;

// _llseek origins.
constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;

constexpr int OFS_MAXPATHNAME = 128;

// What OpenFile reports: szPathName holds the mapped path (cut to 127 characters and a NUL),
// nErrCode the DOS error of a failure (2 file not found, 3 path not found, 4 too many open
// files, 5 access denied, 12 invalid access mode, 80 file exists) and 0 on success.
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};
static_assert(sizeof(OFSTRUCT) == 136);
using LPOFSTRUCT = OFSTRUCT*;

// Opens an existing file; mode is OF_READ, OF_WRITE or OF_READWRITE with any share mode.
// Directories are not files here.
HFILE WINAPI _lopen(LPCSTR pathName, int mode);
// Creates a file, or truncates an existing one, open for reading and writing.
HFILE WINAPI _lcreat(LPCSTR pathName, int attribute);
// Read and write up to count bytes at the current position; the number moved, or
// (UINT)HFILE_ERROR. Writing 0 bytes cuts the file at the current position.
UINT WINAPI _lread(HFILE file, void* buffer, UINT count);
UINT WINAPI _lwrite(HFILE file, const void* buffer, UINT count);
// Moves the position (FILE_BEGIN, FILE_CURRENT, FILE_END); the new position, or HFILE_ERROR for
// a bad origin, a position before the start or past 2 GiB (the position is then unchanged).
LONG WINAPI _llseek(HFILE file, LONG offset, int origin);
// 0 when closed, HFILE_ERROR for a handle that is not open.
HFILE WINAPI _lclose(HFILE file);

// OpenFile: style is an access mode and share mode with at most one action:
//   OF_PARSE   fills *openInfo and touches nothing; returns 0.
//   OF_DELETE  deletes the file; returns 1, or HFILE_ERROR.
//   OF_EXIST   opens with the access mode and closes again; returns the (now closed) handle's
//              number, or HFILE_ERROR when the file cannot be opened.
//   OF_CREATE  creates or truncates; OF_READ alone is taken as OF_READWRITE, as with _lcreat.
//   OF_REOPEN  takes the path from openInfo->szPathName instead of pathName.
// OF_VERIFY, OF_PROMPT and OF_CANCEL are accepted and ignored (no dialog is ever shown).
// openInfo is always filled.
HFILE WINAPI OpenFile(LPCSTR pathName, OFSTRUCT* openInfo, UINT style);

// Temporary files. The directory is private to the user: $TMPDIR (when absolute) or /tmp, then
// "corvan-<uid>", made with mode 0700; when it exists but is not a directory owned by the user
// with mode 0700 (a link counts as not) nothing is made and 0 is returned. The name is
// "~" + the first 3 characters of prefix + 4 hex digits + ".TMP". Only the low 16 bits of unique
// count. When they are 0 the layer picks the number and makes the file (exclusive create, mode
// 0600, empty, closed); otherwise only the name is built, from them, as Windows does.
// tempFileName receives the absolute path (give it at least 144 bytes). Returns the number used,
// 0 on failure (a prefix with a separator, a path that does not fit, a directory that cannot be
// made or trusted). The drive is ignored.
constexpr BYTE TF_FORCEDRIVE = 0x80;
constexpr UINT kTempFileNameSize = 144;
UINT WINAPI GetTempFileName(BYTE driveLetter, LPCSTR prefix, UINT unique, LPSTR tempFileName);

// Byte-range locks, exclusive, one attempt, TRUE when taken. They are Linux open-file-description
// locks, so they belong to the handle: another handle (in this process or another) is refused,
// closing some other descriptor of the file changes nothing, closing the handle or ending the
// process releases them. Details as on Windows: a range that overlaps one the same handle holds is
// refused; UnlockFile must name exactly a range the handle locked. Length 0 is refused (it would
// mean "to the end of the file and beyond" here). The handle must be open for writing.
BOOL WINAPI LockFile(HFILE file, DWORD offset, DWORD length);
BOOL WINAPI UnlockFile(HFILE file, DWORD offset, DWORD length);

// The run time's directory calls over the layer's current directory. _getcwd copies the
// absolute POSIX path and returns buffer; NULL (errno ERANGE) when it does not fit in size, or
// (errno EINVAL) for a NULL buffer. _chdir gives 0, or -1 when the directory does not exist.
char* _getcwd(char* buffer, int size);
int _chdir(const char* path);

namespace layer {
// What the system's remove and rename go through: mapped names, 0 on success, -1 with errno set.
// RenameFile keeps the DOS rule that an existing target is not replaced (EEXIST).
int RemoveFile(const char* systemPath);
int RenameFile(const char* fromSystemPath, const char* toSystemPath);
// Renames over an existing target in one step (a reader sees the old file or the new one, never
// none); 0 on success, -1 with errno set.
int ReplaceFile(const char* fromSystemPath, const char* toSystemPath);
}  // namespace layer
