// What the host asks of the module to show it: its names, prompts, icon, menu and help.
#include "afx/globals.h"
#include "groupsched/data/dialogs/teamcal_help.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/host_interface/host_text.h"
#include "groupsched/module/host_interface/module_commands.h"
#include "groupsched/module/host_interface/module_exports.h"
#include "groupsched/module/module_window/new_request_icon.h"
#include "win/windows.h"

namespace {

constexpr UINT kIconState1 = 1;

}  // namespace

HINSTANCE GETMODULEINFO(HOSTMODULEPARAMS*, LPSTR title, SHORT titleSize, LPSTR name, SHORT nameSize) {
    CopyStringToHost(IDS_MODULE_TITLE, title, titleSize);
    CopyStringToHost(IDS_MODULE_NAME, name, nameSize);
    return AfxGetInstanceHandle();
}

SHORT GETMENUITEMSTRING(HOSTMODULEPARAMS*, UINT id, LPSTR buffer, SHORT size) {
    return CopyStringToHost(id, buffer, size);
}

SHORT GETMENUTITLESTRING(HOSTMODULEPARAMS*, HMENU, HMENU, LPSTR, SHORT) { return 0; }

HICON GETICONHANDLE(HOSTMODULEPARAMS*, HINSTANCE hostInstance, UINT state) {
    WORD id = IDI_TEAMCAL;
    if (state == kIconState1) id += 1;
    if (HasNewRequests()) id += 2;
    HICON loaded = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
    HICON copy = CopyIcon(hostInstance, loaded);
    DestroyIcon(loaded);
    return copy;
}

HMENU GETMENUHANDLE(HOSTMODULEPARAMS*) { return LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_TEAMCAL_MENU)); }

SHORT PROCESSMENUITEMHELP(HOSTMODULEPARAMS*, UINT id) {
    const ULONG_PTR context = HelpContextOf(id);
    if (context == 0) return 0;
    if (teamcal::HasModuleWindow()) teamcal::ShowHelpTopic(teamcal::ModuleWindow(), context);
    return 1;
}
