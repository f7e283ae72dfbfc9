// The log-in data of each service in email.ini: name, protected password and start-up flag.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

enum class LoginParamsSave {
    saved,
    refusedText,           // a name with CR or LF: nothing is written
    passwordNotProtected,  // the key file cannot be had: nothing is written
    notWritten,            // email.ini cannot be written
};

// SETLOGINPARAMS with its result.
LoginParamsSave SaveLoginParams(SHORT serviceId, LPCSTR name, LPCSTR password, SHORT startup);

#pragma GCC visibility pop
