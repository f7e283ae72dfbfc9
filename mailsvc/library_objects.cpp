// The library's static objects, in the order they are built: the back ends and the meeting
// library first and the application object last, so that the shut-down its destructor runs at
// unload still finds them alive.
#include "mailsvc/email_app.h"
#include "mailsvc/mapi_service.h"
#include "mailsvc/splus_library.h"
#include "mailsvc/vim_service.h"

CMapiService theMapiService;
CVimService theVimService;
CSplusLibrary theSplusLibrary;
CEmailApp theApp;
