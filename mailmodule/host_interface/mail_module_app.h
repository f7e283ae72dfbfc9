// CMailModuleApp: CRVMAIL's application object, made when the library is loaded. It holds the
// mail options and the new-mail timer; its start-up registers the mail window's class and reads
// the options; its exit lets go of the host's frame.
#pragma once

#include <string>

#include "afx/app.h"
#include "mailmodule/settings/mail_options.h"
#include "mailmodule/timer/mail_timer.h"

#pragma GCC visibility push(hidden)

class CMailModuleApp : public CWinApp {
public:
    CMailModuleApp();
    ~CMailModuleApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    CMailOptions m_options;
    CMailTimer m_timer;
    std::string m_strTitle = "Corvan Mail";
    std::string m_strClassName;  // the mail window's class, registered by InitInstance
};

// The library's application object (library_objects.cpp).
CMailModuleApp& MailApp();

#pragma GCC visibility pop
