// The mail systems' own programs: msmail.exe for Microsoft Mail and wmail.exe for cc:Mail, found
// on PATH, unless "Corvan Mail" names a full path (MsMailProgram, CcMailProgram).
#pragma once

#include <string>

#include "mailmodule/settings/mail_options.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

std::string MailProgramPath(const CMailOptions& options, SHORT serviceId);
// The program as a command line of one word, quoted when it holds blanks.
std::string QuotedCommand(const std::string& program);

}  // namespace crvmail

#pragma GCC visibility pop
