// The library's static objects, in the order they are built: the resources first, so that the
// application object finds its strings, then the application object, whose start-up runs at
// once, and then the host's drag messages are fetched.
#include "mailmodule/dropped_records/drag_protocol.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/host_interface/mail_resources.h"

namespace {

const layer::ModuleResources resources{MailResources()};

}  // namespace

CMailModuleApp theMailApp;

CMailModuleApp& MailApp() { return theMailApp; }

namespace {

struct LibraryStart {
    LibraryStart() {
        theMailApp.InitModule();
        crvmail::RegisterDragMessages();
    }
};
const LibraryStart start;

}  // namespace
