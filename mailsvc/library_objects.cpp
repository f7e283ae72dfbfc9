// The library's static objects, in the order they are built: the back ends first and the
// application object last, so that the shut-down its destructor runs at unload still finds the
// services alive.
#include "mailsvc/email_app.h"
#include "mailsvc/mapi_service.h"

CMapiService theMapiService;
CEmailApp theApp;
