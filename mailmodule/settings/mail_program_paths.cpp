/*
 * Finds which program belongs to a mail service and makes it fit for a command line.
 */
#include "mailmodule/settings/mail_program_paths.h"

#include "mailmodule/crvmail_ids.h"
#include "mailsvc/email.h"
#include "win/profile.h"

namespace crvmail {

std::string MailProgramPath(const CMailOptions& options, SHORT serviceId) {
    // A service other than kMapiServiceId takes the cc:Mail entry.
    const bool mapi = serviceId == kMapiServiceId;
    char path[512] = "";
    GetPrivateProfileString(kMailSection, mapi ? "MsMailProgram" : "CcMailProgram", mapi ? "msmail.exe" : "wmail.exe",
                            path, sizeof path, options.m_strIniPath.c_str());
    return path;
}

std::string QuotedCommand(const std::string& program) {
    // C:\MAIL APPS\wmail.exe gets quotes, wmail.exe stays bare.
    if (program.find(' ') == std::string::npos) return program;
    return "\"" + program + "\"";
}

}  // namespace crvmail
