/*
 * Builds the list that gives each help context a readable name and registers it under the module's
 * help file. Fixed entries for dialogs and windows come first, then entries derived from the
 * command table, so a new command with a prompt and a topic is listed without a change here. A
 * context may occur more than once, as the notes context does for two dialogs.
 */
#include "groupsched/module/host_interface/teamcal_help_topics.h"

#include <vector>

#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/dialogs/teamcal_help.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/host_interface/module_commands.h"
#include "groupsched/module/member_info/member_info_resources.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "win/help_topics.h"

namespace {

// The dialogs' Help buttons and the module window's own help calls.
constexpr layer::help::Topic kWindowTopics[] = {
    {kLoginHelpContext, "Login To Workgroups dialog"},
    {kAdminPasswordHelpContext, "Create Administrator Password dialog"},
    {kPreferencesHelpContext, "Group Scheduling Preferences dialog"},
    {kChangePasswordHelpContext, "Change User Password dialog"},
    {kNotesHelpContext, "Create Group Appointment dialog"},
    {kNotesHelpContext, "Notes dialog"},
    {kRequestViewHelpContext, "Group appointment request dialogs"},
    {kMemberInfoHelpContext, "View User Information and View Resource Information dialogs"},
    {kHelpButtonContext, "Group Scheduling window's Help button"},
    {kCurrentTopicContext, "Help Current Topic"},
};

}  // namespace

void RegisterTeamcalHelpTopics() {
    // The menu commands are named by their status-bar prompts.
    std::vector<layer::help::Topic> topics(std::begin(kWindowTopics), std::end(kWindowTopics));
    // A command needs both parts: context 0 means it has no topic, and a null prompt leaves
    // nothing to name the topic by.
    for (const ModuleCommand& command : ModuleCommands())
        if (command.helpContext != 0 && command.prompt != nullptr) topics.push_back({command.helpContext, command.prompt});
    layer::help::RegisterHelpTopics(teamcal::kHelpFileName, topics);
}
