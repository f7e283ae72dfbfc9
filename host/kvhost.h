// The stand-in host organiser's own controls over its libraries: opening a user's database,
// its policies, "today", and acting on the database as the user does. The host program and the
// tests use these; modules never do. layer::Reset() closes every database and restores the
// defaults.
#pragma once

#include "host/host_records.h"
#include "win/types.h"

extern "C" {

// --- Databases --------------------------------------------------------------------------------------
// Opens the host database kept in the directory (which must exist), creating its files when they
// are missing: the appointments "appoint fil" with "appoint k1", the recurring appointments
// "rappoint fil", the notes file "memo fil" (registered for ACCESS ordinal 30) and the serial
// numbers "serials fil". The handle (never 0) is also the database's ACCESS data set, so the
// modules' own files are named in it by logical name. 0 when the directory or a file cannot be
// used.
WORD kvhost_open_database(const char* directory);
// Closes the database and forgets its data set; 0 or a closed handle does nothing.
void kvhost_close_database(WORD db);
// The database's notes file handle, as ACCESS ordinal 30 gives it for "memo fil"; 0 for a bad db.
WORD kvhost_notes_file(WORD db);

// --- Policies ---------------------------------------------------------------------------------------
// Nonzero (the default): an added or saved appointment that overlaps a live appointment of the
// same day is refused. 0: appointments may overlap.
void kvhost_set_overlap_policy(WORD db, int refuseOverlaps);
// The answer of KVAPI ordinal 625 (1 by default).
void kvhost_set_settings_save_answer(int answer);
// The directory of this user's module files (what KVAPI's module path answers, e.g. for
// email.ini); without it, $XDG_CONFIG_HOME/corvan or ~/.config/corvan, private to the user.
void kvhost_set_user_directory(const char* directory);
// Sets the host's colour table (KVAPI_COLOUR_COUNT colours); null restores the default one.
void kvhost_set_colour_table(const COLORREF* colours);

// --- Today ------------------------------------------------------------------------------------------
// Makes "today" the given day number; 0 returns to the layer's clock (local time).
void kvhost_set_today(LONG day);
// Today's day number.
LONG kvhost_today();

// --- Recurring appointments --------------------------------------------------------------------------
// Stores the recurring appointment with a new id (written into the record, state set 0); nonzero
// when stored.
int kvhost_add_recurring_appointment(WORD db, TAGRECURAPPOINTSTRUCT* record);

// --- Acting as the user ----------------------------------------------------------------------------
// Each adds, changes or deletes an appointment as the user does in the organiser and fills
// *told with what the host tells the modules (MM_APPOINTMENTCHANGED). Nonzero when done; *told is
// untouched otherwise. A change of an id that is not stored is refused.
int kvhost_user_add_appointment(WORD db, TAGAPPOINTSTRUCT* record, APPTCHANGENOTIFY* told);
int kvhost_user_change_appointment(WORD db, const TAGAPPOINTSTRUCT* record, APPTCHANGENOTIFY* told);
int kvhost_user_delete_appointment(WORD db, LONG id, APPTCHANGENOTIFY* told);
// The first live appointment of the day with the description, as the user finds it in his day;
// nonzero when found.
int kvhost_find_appointment(WORD db, LONG day, const char* description, TAGAPPOINTSTRUCT* record);
// The day's live appointments as the user sees them in his day (by start time, then by id): at
// most `most` of them copied into records; returns how many.
int kvhost_day_appointments(WORD db, LONG day, TAGAPPOINTSTRUCT* records, int most);

}  // extern "C"
