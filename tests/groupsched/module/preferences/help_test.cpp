// The help of both dialogs: "&Help..." opens the dialog's context, and closing the dialog ends
// the help.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "groupsched/module/preferences/change_user_password.h"
#include "groupsched/module/preferences/preferences_dlg.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "preferences_site.h"
#include "request_view_fixture.h"
#include "script_checks.h"
#include "win/recorder.h"

namespace {

using namespace testsupport;

// Each case ties a dialog template and its help context to a callable that shows the dialog. The
// one test queues the clicks first, because the callable returns only once the dialog has closed,
// and then compares the recorded help calls with the expected pair in order.
struct HelpCase {
    const char* what;
    int templateId;
    LONG_PTR context;
    std::function<void()> run;
};

class DialogHelp : public PreferencesSite {};

TEST_F(DialogHelp, HelpOpensTheDialogsContextAndClosingEndsHelp) {
    const HelpCase cases[] = {
        {"Preferences", IDD_PREFERENCES, 6180, [] { CPreferencesDlg(nullptr).DoModal(); }},
        {"Change User Password", IDD_CHANGE_PASSWORD, 6160, [] { ChangeUserPassword(0, nullptr); }},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        // Both templates are clicked through the same help button id, so the two dialogs must keep
        // sharing it.
        script::ExpectDialog(c.templateId).Click(IDC_PREF_HELP).Click(IDCANCEL);
        c.run();
        EXPECT_SCRIPT_DONE();
        // The whole list is compared, so a call left from the previous case would fail this one.
        EXPECT_EQ(HelpCalls(),
                  (std::vector<HelpCall>{{"CORVAN50.HLP", HELP_CONTEXT, c.context}, {"CORVAN50.HLP", HELP_QUIT, 0}}));
    }
}

}  // namespace
