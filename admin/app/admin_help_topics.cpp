#include "admin/app/admin_help_topics.h"

#include <string_view>

#include "admin/crewdesk_ids.h"
#include "admin/dialogs/admin_dialog_resources.h"
#include "win/help_topics.h"

namespace {

// The menu commands by the contexts HelpContextOfCommand gives them, and the dialogs' Help buttons.
constexpr layer::help::Topic kTopics[] = {
    {kHelpContents, "Help Contents"},
    {kHelpWorkgroups, "Workgroup Add, Edit and Delete commands"},
    {kEditWorkgroupHelpContext, "Edit Workgroup dialog"},
    {kHelpUsers, "New User, Member Edit and Delete commands"},
    {kEditUserHelpContext, "Edit User dialog"},
    {kHelpResources, "New Resource command"},
    {kEditResourceHelpContext, "Edit Resource dialog"},
    {kHelpRebuild, "File Rebuild Files command"},
    {kHelpNewOpen, "File New and File Open commands"},
    {kEnterAdminPasswordHelpContext, "Administrator Password dialog"},
    {kHelpAssign, "Assign and Unassign commands"},
    {kHelpPassword, "File Change Password command"},
    {kChangeAdminPasswordHelpContext, "Change Administrator Password dialog"},
    {kHelpPurge, "File Purge Appointments command"},
    {kPurgeDateHelpContext, "Purge Appointments dialog"},
};

}  // namespace

void RegisterAdminHelpTopics() {
    static_assert(kAdminHelpFile == std::string_view(kCommandHelpFile));
    layer::help::RegisterHelpTopics(kCommandHelpFile, kTopics);
}
