// The meeting reply's string; its template is the compose dialogs' (compose_resources.cpp).
#include "mailsvc/meeting_reply_dlg.h"
#include "win/windows.h"

namespace {

const layer::StringResource kStrings[] = {{IDS_INCLUDE_ORIGINAL, "Include original message in reply?"}};
const layer::ResourceTable kResourceTable{.strings = kStrings};
const layer::ModuleResources resources{kResourceTable};

}  // namespace
