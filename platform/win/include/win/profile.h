// Profile (INI) files.
//
// How a file is read:
// - A file is parsed once and its sections kept, so that a lookup costs the same however long the
//   file is. Every call checks the kept copy against the file (device, inode, size, modification
//   and status change times in nanoseconds) and parses the file again when it changed, so changes
//   by other processes are seen at once; a copy read in the clock tick of the file's last change
//   is not kept.
// - A line "[name]" starts a section; within it a line "key=value" is an entry. Lines before the
//   first section, lines starting with ';', and lines without '=' are not entries.
// - Sections and keys match without regard to ASCII case; blanks (spaces, tabs) around names and
//   values are trimmed, and a value in a matching pair of double or single quotes loses them.
//   When a section or key appears twice, the first one counts.
// - Lines may end in LF or CR LF.
// How a file is written:
// - The whole file is written to a new file in the same directory and renamed over the old one,
//   so a reader sees either the old or the new file; the file keeps its mode (a new file gets
//   0666 less the umask). Every line that is not changed keeps its bytes (comments, blanks,
//   order, line ends). Two processes writing at the same moment may lose one of the writes.
// - A changed entry is written "key=value" with the key as the caller spells it. A new entry goes
//   after the last non-blank line of its section; a new section goes at the end of the file,
//   after a blank line when the file is not empty. New lines end like the file's first line, LF
//   in a new file.
// - A write that would not change what the key reads leaves the file as it is.
// Names: a file name passes through layer::MapPath, so a bare name is taken from the layer's
// current directory. A NULL file name (WIN.INI on Windows) reads as an empty file and cannot be
// written.
#pragma once

#include "win/types.h"

// Copies the value of key in section to buffer (at most size - 1 characters and a NUL), or
// defaultValue without its trailing blanks when there is none (NULL counts as ""); returns the
// characters copied without the NUL. With key NULL, copies the keys of section, with section
// NULL the names of all sections, each followed by a NUL and the list by one more; when the list
// does not fit it is cut to size - 2 characters and two NULs and size - 2 is returned. A missing
// section lists nothing.
int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                   int size, LPCSTR fileName);
// The value of key as a number: blanks, then an optional sign and decimal digits, the result
// wrapped to a 16-bit signed value as Windows 3.1 does (40000 reads as -25536). A value that
// does not start with a number gives 0; a missing key or file gives defaultValue unchanged.
// With section or key NULL it reads the list GetPrivateProfileString gives for them as the value
// (so 0 unless the first name starts with digits), never the default.
int WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
// Sets key in section to value, creating the file and the section when missing. value NULL
// deletes the key, key NULL deletes the section with all its lines (either, on a file that does
// not exist, makes it empty), section NULL only flushes (no write is held back) and returns
// TRUE. FALSE, with nothing written, when a name or the value contains CR or LF, a key contains
// '=', a section contains ']', the file cannot be read, or the new file cannot be written.
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
