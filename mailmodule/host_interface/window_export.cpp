// The mail window, made for the host.
#include "mailmodule/host_interface/mail_exports.h"

HWND CREATEMODULEWINDOW(HOSTMODULEPARAMS*) {
    // The mail window is built in its own part; until then the host gets none.
    return HWND();
}
