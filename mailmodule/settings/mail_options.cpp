/*
 * Finds the host's settings file and moves the mail options between it and a CMailOptions. The
 * constructor runs LocateSettingsFile, which fixes the path that the reads and writes after it
 * depend on. The option values stay at their defaults until LoadMailOptions is called.
 */
#include "mailmodule/settings/mail_options.h"

#include <cstdlib>
#include <string>

#include "afx/cstring.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/helpers/screen_helpers.h"
#include "win/paths.h"
#include "win/profile.h"
#include "win/strings.h"

namespace {

constexpr int kMostModules = 10;

std::string SettingsPathIn(const std::string& directory) { return directory + "\\TORVEX.INI"; }

CString KeyName(UINT keyString) {
    CString key;
    key.LoadString(keyString);
    return key;
}

}  // namespace

CMailOptions::CMailOptions() { LocateSettingsFile(*this); }

void LocateSettingsFile(CMailOptions& options) {
    options.m_nModuleIndex = -1;
    const char* corvan = std::getenv("CORVAN");
    // The null test must come first, as a std::string cannot be built from a null pointer.
    if (corvan != nullptr && crvmail::FileExists(SettingsPathIn(corvan).c_str())) {
        options.m_strIniPath = SettingsPathIn(corvan);
        return;
    }
    // The directory is spelled out because the profile functions look for a bare file name in the
    // Windows directory. Whether the file exists here is not tested.
    options.m_strIniPath = SettingsPathIn(layer::CurrentDirectory());
}

int ReadMailSetting(const CMailOptions& options, UINT keyString, int defaultValue) {
    // The cast keeps the low 16 bits with their sign, so 65535 in the file comes back as -1.
    return static_cast<SHORT>(
        GetPrivateProfileInt(kMailSection, KeyName(keyString), defaultValue, options.m_strIniPath.c_str()));
}

void WriteMailSetting(const CMailOptions& options, UINT keyString, int value) {
    WritePrivateProfileString(kMailSection, KeyName(keyString), std::to_string(value).c_str(),
                              options.m_strIniPath.c_str());
}

void LoadMailOptions(CMailOptions& options) {
    options.m_nCheckRate = static_cast<SHORT>(ReadMailSetting(options, IDS_KEY_CHECK_RATE, 1));
    // Any nonzero number in the file counts as on and is stored as 1.
    options.m_bSoundAlarm = ReadMailSetting(options, IDS_KEY_SOUND_ALARM, 1) != 0 ? 1 : 0;
    options.m_bFlashIcon = ReadMailSetting(options, IDS_KEY_FLASH_ICON, 0) != 0 ? 1 : 0;
    options.m_bSysWarningBox = ReadMailSetting(options, IDS_KEY_WARNING_BOX, 0) != 0 ? 1 : 0;
    // The first match wins and gaps do not end the search: with CRVMAIL.DLL only under Module#3,
    // the index becomes 3. Without a match it keeps its value, which is -1 after
    // LocateSettingsFile.
    for (int n = 1; n <= kMostModules; ++n) {
        char library[128] = "";
        const std::string key = "Module#" + std::to_string(n);
        GetPrivateProfileString("SDKModules", key.c_str(), "", library, sizeof library, options.m_strIniPath.c_str());
        // The comparison ignores case, so crvmail.dll matches too.
        if (lstrcmpi(library, "CRVMAIL.DLL") == 0) {
            options.m_nModuleIndex = static_cast<SHORT>(n);
            return;
        }
    }
}

void SaveMailOptions(const CMailOptions& options) {
    WriteMailSetting(options, IDS_KEY_CHECK_RATE, options.m_nCheckRate);
    WriteMailSetting(options, IDS_KEY_SOUND_ALARM, options.m_bSoundAlarm ? 1 : 0);
    WriteMailSetting(options, IDS_KEY_FLASH_ICON, options.m_bFlashIcon ? 1 : 0);
    WriteMailSetting(options, IDS_KEY_WARNING_BOX, options.m_bSysWarningBox ? 1 : 0);
}
