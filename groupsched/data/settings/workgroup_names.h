// The user's workgroups in [GROUP SCHEDULE]: NUMWORKGROUPS and WORKGROUPNAME#n, n from 0; and
// the user's member name LOGINNAME with the saved log-in password.
#pragma once

#include <string>

#include "win/windows.h"

int GetWorkgroupCount();
// Into the buffers given: SITEPATH whatever the index, and WORKGROUPNAME#index. The length of the
// name when a name buffer is given, else of the site path.
int GetWorkgroupSetting(int index, char* sitePath, int sitePathSize, char* name, int nameSize);
// The highest index whose name equals the name, ignoring case; -1 when none does.
int FindWorkgroupIndex(const char* name);
// Writes the name as WORKGROUPNAME#count and then the count + 1; the new count.
int AppendWorkgroupName(const char* name);
// Empties every WORKGROUPNAME# below the count and sets the count to 0.
void ClearWorkgroupNames();

// LOGINNAME, the same in every workgroup: the index is not used. The length.
int GetLoginName(int index, char* buffer, int size);
// LOGINNAME as a string, at most 32 characters.
std::string LoginNameText();
BOOL SaveLoginName(int index, const char* name);
// PASSWORD: a salted one-way hash of the upper-cased password, "" for an empty one (nothing
// saved).
BOOL SaveLoginPassword(int index, const char* password);
// PASSWORD written as given: a stored hash form made elsewhere, or "" for none.
BOOL SaveLoginPasswordHash(const char* stored);
// PASSWORD as stored, "" when none (the log-in compares it with the member's verifier).
std::string SavedLoginPasswordHash();
