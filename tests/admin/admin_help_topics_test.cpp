// CREWDESK's help topics as the layer's help window names them: every context the commands and
// the dialogs' Help buttons open.
#include <gtest/gtest.h>

#include <string>

#include "admin/app/admin_help_topics.h"
#include "admin/crewdesk_ids.h"
#include "win/dialogs.h"
#include "win/help_topics.h"

namespace {

TEST(AdminHelpTopics, NameTheCommandsAndDialogsOfEachContext) {
    // The topic names must be registered before the lookups below, which go through the layer's
    // own help window text.
    RegisterAdminHelpTopics();
    struct Case {
        DWORD context;
        const char* topic;
    };
    const Case cases[] = {
        {7010, "Help Contents"},
        {7020, "Workgroup Add, Edit and Delete commands, Edit Workgroup dialog"},
        {7030, "New User, Member Edit and Delete commands, Edit User dialog"},
        {7040, "New Resource command, Edit Resource dialog"},
        {7050, "File Rebuild Files command"},
        {7070, "File New and File Open commands, Administrator Password dialog"},
        {7080, "Assign and Unassign commands"},
        {7090, "File Change Password command, Change Administrator Password dialog"},
        {7100, "File Purge Appointments command, Purge Appointments dialog"},
    };
    // The whole text is compared, so the file name and the number count as much as the topic.
    // Context 7050 must give "Help file: CORVAN50.HLP", "Context: 7050" and "Topic: File Rebuild
    // Files command" on three lines.
    for (const Case& c : cases)
        EXPECT_EQ(layer::help::HelpWindowText(kCommandHelpFile, HELP_CONTEXT, c.context),
                  "Help file: CORVAN50.HLP\nContext: " + std::to_string(c.context) + "\nTopic: " + c.topic);
}

}  // namespace
