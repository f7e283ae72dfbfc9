// The mail options: how often new mail is looked for and how the user is told, kept in section
// "Corvan Mail" of the host's settings file TORVEX.INI (found through the environment variable
// CORVAN), and the module's own number in the file's [SDKModules].
#pragma once

#include <string>

#include "win/types.h"

#pragma GCC visibility push(hidden)

struct CMailOptions {
    CMailOptions();

    SHORT m_nCheckRate = 1;        // minutes between checks, as the timer counts them
    SHORT m_bSoundAlarm = 1;       // beep on new mail
    SHORT m_bFlashIcon = 0;        // flash the host's module button, show the new-mail cursor
    SHORT m_bSysWarningBox = 0;    // show the new-mail dialog
    SHORT m_nModuleIndex = -1;     // n of the [SDKModules] entry Module#n naming CRVMAIL.DLL; -1 none
    std::string m_strIniPath;      // the settings file
};

// m_strIniPath: DIR\TORVEX.INI with DIR the value of CORVAN when that file exists there, else
// the current directory.
void LocateSettingsFile(CMailOptions& options);
// Reads the four options and the module number.
void LoadMailOptions(CMailOptions& options);
// Writes the four options.
void SaveMailOptions(const CMailOptions& options);

// A key of "Corvan Mail" (by the string that names it) in the settings file.
int ReadMailSetting(const CMailOptions& options, UINT keyString, int defaultValue);
void WriteMailSetting(const CMailOptions& options, UINT keyString, int value);

#pragma GCC visibility pop
