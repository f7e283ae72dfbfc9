// The indexed-file engine ACCESS: data files of fixed-length records and key files of fixed-length
// keys pointing at record numbers. Callers bind the entry points by ordinal (see the ordinal table
// in the library) or link against them by these names.
//
// Handles are 16-bit and never 0; 0 is the failure result of every opener, and closing 0 does
// nothing. Operations that report a status give ACCESS_OK (0) on success and one of the other
// ACCESS_ codes otherwise. Every call holds a lock on its own file for its duration only.
//
// Every change is all or nothing, even when the process making it is killed: a change runs
// under the rollback journal of its file's directory (".access-journal" there), which keeps the
// old contents of each part of a file before it is overwritten, and the size of each file before
// it grows. A change that fails, or whose process dies, is put back from the journal: by the
// change itself, or else by the next opener of a file of that directory, the next change made
// there, or the next read of a handle kept open on a file it touched, before any of them reads
// anything. A record and its keys change together through the keyed record calls below, one
// operation over the data file and its key files. An operation ends with a mark in the journal;
// a single key's add or delete, whose last write is its key file's header (and so shows it
// whole), leaves its mark to the next operation's first journal write. The journal is not
// flushed to the disk: a power loss can still leave an operation half written.
//
// A key file handle answers reads from the pages it keeps (at most 64 MiB) while the change
// counter in the file's header, seen through a shared read-only mapping, is the one they were
// read under; writers write a change's pages first and the header last. Otherwise, on a network
// or FUSE file system, or with ACCESS_READS=locked in the environment, a read takes the lock and
// rereads the header (ACCESS_READS=cached forces the mapping). A file that another program cuts
// short under a mapping gives failure results, not a SIGBUS (the engine handles that signal for
// its mappings and passes any other on). When a handle that changed nothing is closed, its pages
// wait in the process (at most 64 MiB in all) for the next open of the same file, which takes
// them if no program has written to the file since they were read; its first call checks the
// counter under the lock before they answer.
#pragma once

#include "win/types.h"

// Status results.
enum : int {
    ACCESS_OK = 0,
    ACCESS_NOT_FOUND = 1,     // no such record, key or entry; the end of a walk
    ACCESS_DUPLICATE = 2,     // the entry exists, or the key does in a file of flag 0
    ACCESS_DELETED = 3,       // the record is a tombstone and cannot be rewritten
    ACCESS_DAMAGED = 4,       // the file's contents do not have the engine's form
    ACCESS_IO_ERROR = 5,      // the system refused a read, write or lock
    ACCESS_BAD_HANDLE = 6,    // not an open handle of the right kind
    ACCESS_BAD_ARGUMENT = 7,  // a null pointer, a record number out of range
};

// A deleted record keeps its number; its first 32-bit field reads back as this value.
constexpr DWORD ACCESS_TOMBSTONE = 0xFFFFFFFFu;

extern "C" {

// --- Data sets --------------------------------------------------------------------------------
// Data set 0 names a file by full system path. Another data set is a host database handle that
// the host registered with a directory: its files are named by logical name, lower-cased with
// blanks turned into dots ("WGREQLST FIL" is wgreqlst.fil there). A logical name with '/', '\' or
// ".." is refused. Registering a directory again replaces it; an empty or null one removes it.
void access_register_data_set(WORD dataSet, const char* directory);
// Registers the handle that access_host_file_by_name gives for a logical name of the data set
// (the host's notes file "memo fil"); handle 0 removes the entry.
void access_register_host_file(WORD dataSet, const char* logicalName, WORD handle);
// Ordinal 30: the handle the host registered for the name, 0 when none.
WORD access_host_file_by_name(WORD dataSet, const char* logicalName, WORD reserved);

// --- Data files (record 0 is the engine's header; record i lies at byte i x record length) ----
// Ordinal 4: creates the file with its header, or opens it when it exists already.
WORD access_create_data_file(WORD dataSet, const char* name, WORD recordLength);
// Ordinal 5: opens an existing file; a different record length or a missing header is refused.
WORD access_open_data_file(WORD dataSet, const char* name, WORD recordLength);
// Ordinal 6.
void access_close_data_file(WORD handle);
// Ordinal 7: appends the record exactly as given and writes its number out.
int access_add_record(WORD handle, LONG* recordNumber, const void* record);
// Ordinal 2: rewrites record 1..count-1; a tombstone is refused (ACCESS_DELETED).
int access_rewrite_record(WORD handle, LONG recordNumber, const void* record);
// Ordinal 3: reads record 1..count-1, tombstones included.
int access_read_record(WORD handle, LONG recordNumber, void* buffer);
// Ordinal 8: marks the record deleted; deleting a tombstone again is harmless and succeeds.
int access_delete_record(WORD handle, LONG recordNumber);
// Ordinal 9: whole records in the file, record 0 included; 0 on failure.
LONG access_record_count(WORD handle);
// Ordinal 27: reads up to count records from first on, back to back, tombstones included, and
// returns how many it read: 0 at the end and on failure.
int access_read_records(WORD handle, LONG firstRecord, void* buffer, int count);
// Ordinal 38: rewrites the header from the file's records and drops a trailing partial record;
// records never move. Nonzero when done, 0 when the file cannot be read or written. The window
// is accepted for progress reporting and not used.
int access_rebuild_data_file(WORD handle, HWND statusWindow);

// --- Key files ------------------------------------------------------------------------------
// Entries are (key, record number), ordered by the key's bytes (unsigned, the key padded with
// zeros to the key length; a key ends at its first zero byte) and then by record number. Each
// handle keeps its own cursor: the last entry found or returned.
// Ordinal 11: creates an empty key file, or opens it when it exists already. Key flag 0 refuses
// equal keys; any other flag allows them. The flag is kept in the file and the file's flag rules.
WORD access_create_key_file(WORD dataSet, const char* name, WORD keyLength, WORD keyFlag);
// Ordinal 12: opens an existing key file; a different key length is refused.
WORD access_open_key_file(WORD dataSet, const char* name, WORD keyLength, WORD keyFlag);
// Ordinal 13.
void access_close_key_file(WORD handle);
// Ordinal 20: the first entry at or after the key; writes its record number and its key
// (key length + 1 bytes, NUL-terminated) out and puts the cursor on it.
int access_find_key_at_or_after(WORD handle, LONG* recordNumber, char* keyBuffer);
// Ordinal 21: the first entry of the run of entries equal to the key; cursor on it.
int access_find_key(WORD handle, LONG* recordNumber, const char* key);
// Ordinal 23: the first entry after the cursor, written out as by ordinal 20; the cursor moves
// on. Still right after the cursor's own entry was deleted or others were added; ACCESS_NOT_FOUND
// at the end and after a failed find.
int access_next_key(WORD handle, LONG* recordNumber, char* keyBuffer);
// Ordinal 25: adds the entry (key, *recordNumber). An identical entry is refused in every file,
// an equal key in a file of flag 0 (ACCESS_DUPLICATE). The cursor stays where it was.
int access_add_key(WORD handle, LONG* recordNumber, const char* key);
// Ordinal 26: removes exactly the entry (key, *recordNumber).
int access_delete_key(WORD handle, LONG* recordNumber, const char* key);

// --- Records with their keys (by name only, no ordinal) ------------------------------------
// One key of a record: the key file's handle (a file of the data file's directory) and the key.
typedef struct {
    WORD keyFile;
    const char* key;
} ACCESSKEY;
// Each call is one operation: the record and every key change together or not at all; the
// first failure puts everything back and is the result. Each key file learns the name of the
// data file its entries name, for the checker.
// Adds the record and an entry under its new number in each key file.
int access_add_keyed_record(WORD dataFile, LONG* recordNumber, const void* record, const ACCESSKEY* keys,
                            int keyCount);
// Rewrites the record and moves its entries from the old keys to the new; an old entry already
// gone and a new one already there count as done, so the call can be made again after a failure.
int access_rewrite_keyed_record(WORD dataFile, LONG recordNumber, const void* record, const ACCESSKEY* oldKeys,
                                int oldKeyCount, const ACCESSKEY* newKeys, int newKeyCount);
// Deletes the record and its entries; a record or entry already gone counts as done.
int access_delete_keyed_record(WORD dataFile, LONG recordNumber, const ACCESSKEY* keys, int keyCount);

// --- Damage notices (by name only, no ordinal) ---------------------------------------------
// The hook hears the system path of every file the engine finds damaged: a file refused at
// opening because it lacks the engine's form, or a key file whose call answers ACCESS_DAMAGED.
// From then on that key file handle refuses every change (ACCESS_DAMAGED), so an operation that
// met the damage writes nothing more into the file. A null hook hears nothing. The hook it
// replaces is given back, so that a library that goes can take its own hook away.
typedef void (*ACCESSDAMAGEHOOK)(const char* path);
ACCESSDAMAGEHOOK access_set_damage_hook(ACCESSDAMAGEHOOK hook);

}  // extern "C"
