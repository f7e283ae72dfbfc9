// The mail of the session: a user's saved log-in to Microsoft Mail in his home, and what a
// mailbox of the session's post office holds.
#pragma once

#include <string>

// Saves the log-in as the user's EMAIL keeps it (HOME/modules/email.ini, the password protected),
// to be logged on when his modules start. False when it cannot be written.
bool SaveMailLogin(const std::string& home, const std::string& mailbox, const std::string& password);
// Prints every message of the mailbox, field by field, with a meeting request's appointment.
// False when the post office or the user cannot be read, or the mailbox is empty.
bool ReportMailbox(const std::string& postOffice, const std::string& mailbox);
