// email.ini, EMAIL's settings file, in the directory the host gives for EMAIL's module.
#pragma once

#include <string>

#include "win/types.h"

#pragma GCC visibility push(hidden)

constexpr const char* kLoginSection = "Login";
constexpr const char* kDefaultSection = "Default";
constexpr const char* kDefaultServiceKey = "DefaultService";

// The path of email.ini, found afresh: the host's path for "EMAIL.DLL" less its last 11
// characters (the directory, with its separator), then "email.ini".
std::string EmailIniPath();
// Key names of one service: the prefix and the id ("Password#1").
std::string ServiceKey(const char* prefix, SHORT serviceId);
// Writes one value; the file is made, or kept, private to the user (mode 0600). FALSE when the
// file or the value is refused.
BOOL WriteEmailIni(const char* section, const char* key, const char* value);

#pragma GCC visibility pop
