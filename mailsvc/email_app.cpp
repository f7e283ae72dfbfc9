// The application object and the library's start-up and shut-down.
#include "mailsvc/email_app.h"

#include "mailsvc/compose_ids.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/read_message_ids.h"
#include "mailsvc/service_registry.h"
#include "mailsvc/splus_library.h"
#include "win/help_topics.h"
#include "win/layer.h"

namespace {

enum class Started { no, yes, failed };
Started g_started = Started::no;

// The help topics of the library's dialogs, for the layer's help window.
constexpr layer::help::Topic kHelpTopics[] = {
    {kSelectServiceHelpContext, "Select Service and cc:Mail Directory dialogs"},
    {kComposeHelpContext, "Compose Message dialog"},
    {kReadMessageHelpContext, "Read Message dialog"},
    {kSaveAttachmentsHelpContext, "Save Attachments dialog"},
    {kSelectRecipientHelpContext, "Select Recipient dialog"},
    {kLogInHelpContext, "Mail Services and cc:Mail Log In dialogs"}};

const layer::ResetPart reset{[] {
    ShutDownLibrary();
    // A test may have registered a service of its own without starting the library.
    ClearServiceRegistry();
}};

}  // namespace

CEmailApp::~CEmailApp() { ShutDownLibrary(); }

BOOL CEmailApp::InitInstance() {
    if (!CWinApp::InitInstance()) return FALSE;
    layer::help::RegisterHelpTopics(kHelpFile, kHelpTopics);
    if (!LoadServices()) return FALSE;
    theSplusLibrary.Load();
    return TRUE;
}

int CEmailApp::ExitInstance() {
    theSplusLibrary.Free();
    UnloadServices();
    return CWinApp::ExitInstance();
}

BOOL EnsureLibraryStarted() {
    if (g_started == Started::no) {
        g_started = theApp.InitApplication() && theApp.InitInstance() ? Started::yes : Started::failed;
    }
    return g_started == Started::yes;
}

void ShutDownLibrary() {
    if (g_started == Started::yes) theApp.ExitInstance();
    g_started = Started::no;
}
