// The TEAMCAL dialog base: the Help button shows the dialog's topic, closing the dialog closes
// the help, and its fields are set and read back cut to the length asked for.
#include "groupsched/data/dialogs/teamcal_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script_checks.h"
#include "win/resources.h"
#include "win/scripted_user.h"
#include "window_texts.h"

namespace {

using namespace layer;

constexpr WORD kTestTemplate = 900;
constexpr int kNameField = 1001;
constexpr DWORD kTestHelpContext = 6543;

const layer::DialogTemplate kDialogs[] = {
    {kTestTemplate, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, "Base Test", 0, 0, 160, 60, "MS Sans Serif", 8,
     {
         {kNameField, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 8, 90, 12},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 104, 6, 50, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 104, 23, 50, 14},
         {CTeamcalDialog::kHelpButton, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP, 104, 40, 50, 14},
     }},
};
// Points at the template table instead of copying its text here; the table has static storage and
// so outlives every dialog the tests open.
const layer::ResourceTable kResources{.dialogs = kDialogs};
// Must stay below the two tables: objects of one source file are initialized in the order of their
// definitions, and this one is built from them.
const layer::ModuleResources resources{kResources};

// Starts with its name field set and keeps, at OK, what the field holds, at most five characters.
class NameDialog : public CTeamcalDialog {
public:
    explicit NameDialog(std::string shown)
        : CTeamcalDialog(kTestTemplate, nullptr, kTestHelpContext), shown_(std::move(shown)) {}
    std::string read;

protected:
    BOOL OnInitDialog() override {
        CTeamcalDialog::OnInitDialog();
        // Set after the base class has done its own initialization, when the edit control of the
        // template exists.
        SetItemText(kNameField, shown_);
        return TRUE;
    }
    void OnOK() override {
        // Read before the base class handles OK, since that ends the dialog and the field goes
        // with it. The text is kept in a member because the test looks at it after DoModal has
        // returned.
        read = ItemText(kNameField, 5);
        CTeamcalDialog::OnOK();
    }

private:
    std::string shown_;
};

// The help calls made, each as file, command and data.
std::vector<std::string> HelpCalls() {
    std::vector<std::string> calls;
    for (const layer::RecordedEvent& e : layer::RecordedOf("help"))
        calls.push_back(e.caption + " " + std::to_string(e.flags) + " " + std::to_string(e.value));
    return calls;
}

// The help file gets two calls in order: the topic with the dialog's context number, then the quit
// call with data 0 when the dialog is cancelled.
TEST(TeamcalDialog, HelpShowsTheDialogsTopicAndClosingTheDialogClosesIt) {
    // The script has to be laid down before DoModal, which returns only once the dialog has been
    // closed; the clicks run while it is up.
    script::ExpectDialog(kTestTemplate).Click(CTeamcalDialog::kHelpButton).Click(IDCANCEL);
    NameDialog dialog("");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(HelpCalls(), (std::vector<std::string>{"CORVAN50.HLP " + std::to_string(HELP_CONTEXT) + " " + std::to_string(kTestHelpContext),
                                                     "CORVAN50.HLP " + std::to_string(HELP_QUIT) + " 0"}));
}

// The quit call doesn't depend on Help having been pressed: leaving by OK gives that one call and
// no topic call.
TEST(TeamcalDialog, ClosingWithoutHelpStillClosesTheHelp) {
    script::ExpectDialog(kTestTemplate).Click(IDOK);
    NameDialog dialog("");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(HelpCalls(), (std::vector<std::string>{"CORVAN50.HLP " + std::to_string(HELP_QUIT) + " 0"}));
}

// The limit of five comes from NameDialog's OnOK and applies to typed and preset text alike:
// "Alexander" is read as "Alexa" and an untouched "Benjamin" as "Benja", while "Ann" is short
// enough to come back whole.
TEST(TeamcalDialog, SetsAFieldAndReadsItBackCutToTheLengthAskedFor) {
    struct Case {
        const char* shown;
        const char* typed;  // null: the field left as shown
        const char* read;
    } cases[] = {
        {"Ann", nullptr, "Ann"},
        {"", "Alice", "Alice"},
        {"", "Alexander", "Alexa"},
        {"Benjamin", nullptr, "Benja"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " / " + (c.typed ? c.typed : "(untouched)"));
        // The inspection runs before any typing, so it sees the full preset text: setting a field
        // doesn't cut it, only reading does.
        script::Expectation& expect = script::ExpectDialog(kTestTemplate).Inspect(
            "the field shows the text set", [&](HWND dialog) { EXPECT_EQ(testsupport::ItemText(dialog, kNameField), c.shown); });
        // Typing is added to the script only where the case has text, so the other cases prove
        // that the preset value itself is read back.
        if (c.typed) expect.Type(kNameField, c.typed);
        expect.Click(IDOK);
        NameDialog dialog(c.shown);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(dialog.read, c.read);
    }
}

}  // namespace
