// KVAPI, the host organiser's main library: dates, the user's appointments, notes, memo files,
// serial numbers and small services for the modules. Callers bind the entry points by ordinal
// (the library's ordinal table gives each one's number, noted below) or link against these names.
//
// db is a host database handle (kvhost.h); a data set is such a handle or 0 for a full path.
// Blocks are global memory handles. Nothing here ever hands out 0 as an appointment id, a note
// id or a serial, nor -1 as a memo id.
#pragma once

#include "host/host_records.h"
#include "win/types.h"

// Memo and note ids: a memo id of -1 means "no memo"; 392 gives it when nothing was stored.
constexpr LONG KVAPI_NO_MEMO = -1;
// The longest date text 311 writes, NUL included.
constexpr int KVAPI_DATE_TEXT_SIZE = 11;
// The colours of the host's colour table (31): a buffer for it holds this many.
constexpr int KVAPI_COLOUR_COUNT = 8;

// Some entry points return handles, which are small classes here; only C++ code calls them.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

// --- Dates --------------------------------------------------------------------------------------
// 132: splits a day number into month, day and year (and copies the day number to +0).
void kvapi_day_to_date(LONG day, TAGDATESTRUCT* date);
// 133: the day number of the record's month, day and year.
LONG kvapi_date_to_day(const TAGDATESTRUCT* date);
// 311: the host's date text, "MM/DD/YYYY", cut to fit the buffer; returns the characters written.
int kvapi_format_date(char* buffer, int size, LONG day);

// --- Appointments ---------------------------------------------------------------------------------
// 272: a new record for the day and slot: zeroed, one hour long, ordinary kind, no id yet.
void kvapi_new_appointment(WORD db, LONG day, WORD slot, TAGAPPOINTSTRUCT* record);
// 273: the live appointment with the id; nonzero when found.
int kvapi_read_appointment(WORD db, LONG id, TAGAPPOINTSTRUCT* record);
// 2: stores the record as a new appointment and writes its new id into it (state 0; a nonzero
// notes block of nonzero length becomes its note, whose id goes into the record, else the note id
// is 0). Nonzero when stored; 0 when refused (the overlap policy, a bad db) and nothing is stored.
int kvapi_add_appointment(WORD db, TAGAPPOINTSTRUCT* record, LONG reserved1, LONG reserved2,
                          HGLOBAL notes, LONG notesLength, LONG reserved3, LONG reserved4);
// 360: rewrites the appointment with the record's id (the record as given: its note id too); a
// record whose id names no live appointment is added as by 2 without notes, its new id written
// into it. Nonzero when saved; 0 when refused.
int kvapi_save_appointment(WORD db, TAGAPPOINTSTRUCT* record, LONG reserved, HWND window);
// 150: deletes the appointment with the record's id; nonzero when done.
int kvapi_delete_appointment(WORD db, const TAGAPPOINTSTRUCT* record, LONG reserved);
// 152: deletes the appointment with the id, and its note; nonzero when done.
int kvapi_delete_appointment_by_id(WORD db, LONG id, HWND window);
// 480: nonzero when the recurring appointment's pattern falls on the day.
int kvapi_occurs_on_day(LONG day, const TAGRECURAPPOINTSTRUCT* record);

// --- Host notes (the notes file handle comes from ACCESS ordinal 30, "memo fil") -----------------
// 348: a new block holding the note and its length, or 0 (length 0) when there is none.
HGLOBAL kvapi_load_note(WORD db, WORD notesFile, LONG id, LONG* length);
// 346: stores length bytes of the block as a new note and writes its id (at least 1) out;
// nonzero when stored.
int kvapi_store_note(WORD db, HGLOBAL block, LONG reserved1, LONG reserved2, LONG length, LONG* id,
                     WORD notesFile, LONG reserved3, LONG reserved4);
// 345: deletes the note; deleting it again, or an id that never was, is harmless. Nonzero when a
// live note was deleted.
int kvapi_delete_note(WORD db, WORD notesFile, LONG id);
// 351: turns a note block into plain text in place: control bytes other than tab, CR and LF are
// dropped and the text ends with exactly one NUL, which the length counts. Nonzero when done.
int kvapi_note_to_plain_text(HGLOBAL* block, LONG* length, LONG reserved);

// --- Memo files ------------------------------------------------------------------------------------
// A memo file keeps blocks of any length under ids that only grow and are never given again, so a
// stale id can only ever find its own memo or none. The second name is accepted and not used: one
// file holds the memos and their index. Both handles come back nonzero on success, 0 otherwise.
// 390: creates the file (or opens it when it exists already); nonzero when open.
int kvapi_create_memo_file(WORD dataSet, const char* name, const char* secondName, DWORD* handle1,
                           DWORD* handle2);
// 391: opens an existing memo file; nonzero when opened.
int kvapi_open_memo_file(WORD dataSet, const char* name, const char* secondName, DWORD* handle1,
                         DWORD* handle2);
// 392: stores length bytes of the block as a new memo; its id, or KVAPI_NO_MEMO when nothing
// was stored.
LONG kvapi_write_memo(WORD dataSet, DWORD handle1, DWORD handle2, HGLOBAL block, LONG length);
// 393: a new block with the memo and its length, or 0 (length 0) for a deleted or unknown id.
HGLOBAL kvapi_read_memo(WORD dataSet, DWORD handle1, LONG id, LONG* length);
// 395: the memo's length; 0 for a deleted or unknown id.
LONG kvapi_memo_length(WORD dataSet, DWORD handle1, LONG id);
// 394: deletes the memo; a deleted or unknown id is left alone.
void kvapi_delete_memo(WORD dataSet, DWORD handle1, DWORD handle2, LONG id);
// 396: closes the memo file; closing 0 or a closed handle does nothing.
void kvapi_close_memo_file(WORD dataSet, DWORD handle1, DWORD handle2);

// --- Files -------------------------------------------------------------------------------------------
// 191: nonzero when the file exists (name as ACCESS names files in the data set); opens nothing.
int kvapi_file_exists(WORD dataSet, const char* name);
// 200: removes the database's file of that logical name; nonzero when it is gone.
int kvapi_remove_local_file(WORD db, const char* logicalName);

// --- Serial numbers ----------------------------------------------------------------------------------
// 422: the serial type of the name (names match exactly), made on first use; 0 for a bad db.
LONG kvapi_serial_type(WORD db, const char* name);
// 423: the next number of the type: kept in the database, increasing, never 0. 0 only for a
// bad db or type.
LONG kvapi_next_serial(WORD db, LONG type);

// --- Drawing ----------------------------------------------------------------------------------------
// 31: fills the buffer with the host's KVAPI_COLOUR_COUNT colours (free, busy, tentative and hatch,
// selection, others' time, lines, headings, conflicts); returns the count, 0 for a null buffer.
int kvapi_colour_table(WORD db, COLORREF* buffer, LONG reserved1, LONG reserved2);
// 50: draws the bitmap with its top-left corner at (x, y), leaving out its pixels of the
// transparent colour. Nonzero when drawn.
int kvapi_draw_bitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent);
// 231: a font of the face at the point size for the context (0: the screen); style 8 is bold,
// anything else normal weight. The caller deletes it.
HFONT kvapi_create_font(HDC dc, const char* face, LONG reserved1, LONG reserved2, int pointSize, int style);

// --- Services ----------------------------------------------------------------------------------------
// 625: whether the settings may be saved; the answer the host was set to give (kvhost.h), 1 unless
// set otherwise. 0 abandons the save.
int kvapi_confirm_settings_save(HWND window, LONG reserved1, LONG reserved2, const char* settingsPath);
// 128: the directory of this user's module files (kvhost_set_user_directory, else the user's own
// configuration directory), and the file name in its 11-character directory form (name
// blank-padded to 8, extension to 3, upper case, no dot): so all but the last 11 characters is the
// directory. The files there hold a user's settings and credentials (email.ini), so they never lie
// beside the shared libraries. Returns the characters written (the buffer is cut to size - 1 and a
// NUL), 0 when there is no such directory.
int kvapi_module_path(HINSTANCE instance, const char* fileName, char* buffer, int size);

}  // extern "C"

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
