// Help: the help context of each menu command, F1 over a menu item (help instead of the
// command), the help mode staying set until a command arrives, F1 in a dialog, and Help Contents.
#include "admin/app/command_help.h"
#include "frame_fixture.h"

namespace {

using namespace testsupport;

struct CommandHelpCase {
    UINT command;
    DWORD context;
};

const CommandHelpCase kCommandHelp[] = {
    {ID_ADMIN_FILE_NEW, 7070},         {ID_ADMIN_FILE_OPEN, 7070},      {ID_ADMIN_CHANGE_PASSWORD, 7090},
    {ID_ADMIN_REBUILD, 7050},          {ID_ADMIN_PURGE, 7100},          {ID_ADMIN_EXIT, 7010},
    {ID_ADMIN_ADD_WORKGROUP, 7020},    {ID_ADMIN_EDIT_WORKGROUP, 7020}, {ID_ADMIN_DELETE_WORKGROUP, 7020},
    {ID_ADMIN_ASSIGN, 7080},           {ID_ADMIN_UNASSIGN, 7080},       {ID_ADMIN_ADD_USER, 7030},
    {ID_ADMIN_ADD_RESOURCE, 7040},     {ID_ADMIN_EDIT_MEMBER, 7030},    {ID_ADMIN_DELETE_MEMBER, 7030},
    {ID_ADMIN_HELP_CONTENTS, 7010},    {ID_ADMIN_ABOUT, 7010},          {57602, 7010},
    {0xE140, 7010},                    {1, 7010},
};

TEST(CommandHelp, EachCommandHasItsHelpContext) {
    for (const CommandHelpCase& c : kCommandHelp) EXPECT_EQ(HelpContextOfCommand(c.command), c.context) << c.command;
}

class MenuHelp : public AdminFrameTest {
protected:
    void SetUp() override {
        AdminFrameTest::SetUp();
        OpenSite(MakeSite("site", {{"Sales", "Support"}, {"Ann", "Bob"}, {"Beamer:Ann"}, {"Ann>Sales"}}));
        ASSERT_TRUE(doc_->IsOpen());
        layer::ClearRecording();
    }
};

// Every enabled command answers F1 with its help and is not carried out: no dialog or box comes
// up (the scripted user expects none) and the window stays.
TEST_F(MenuHelp, FOneOverAMenuItemOpensItsHelpInsteadOfTheCommand) {
    for (const CommandHelpCase& c : kCommandHelp) {
        if (c.command == ID_ADMIN_REBUILD || c.command == ID_ADMIN_PURGE || c.command == ID_ADMIN_ABOUT ||
            c.command > ID_ADMIN_FILE_OPEN || c.command < ID_ADMIN_EXIT)
            continue;  // not built (grey), or not on the menu
        SCOPED_TRACE(c.command);
        view_->m_assignedList.SetFocus();
        layer::ClearRecording();
        Choose(c.command, true);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(HelpContexts(), std::vector<ULONG_PTR>{c.context});
        EXPECT_EQ(layer::RecordedOf("help").at(0).caption, "CORVAN50.HLP");
        EXPECT_FALSE(IsCommandHelpMode());
        ASSERT_TRUE(::IsWindow(frame_->m_hWnd));
        EXPECT_TRUE(doc_->IsOpen());
    }
    EXPECT_EQ(ComboEntries(view_->m_workgroupList), (Names{"Sales", "Support"})) << "nothing was deleted";
    EXPECT_EQ(MemberEntries(view_->m_assignedList), (Names{"Ann/0"}));
}

// F1 over a pop-up (Member, Add) opens it and leaves the mode set: the next command chosen shows
// its help instead of running, and then commands run again.
TEST_F(MenuHelp, TheHelpModeWaitsForTheNextCommand) {
    SetCommandHelpMode(true);
    Choose(ID_ADMIN_ADD_USER);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(HelpContexts(), std::vector<ULONG_PTR>{7030});
    EXPECT_FALSE(IsCommandHelpMode());

    script::ExpectDialog(107).Click(IDCANCEL);
    Choose(ID_ADMIN_ADD_USER);
    EXPECT_SCRIPT_DONE();
}

TEST_F(MenuHelp, FOneInADialogOpensTheDialogsHelp) {
    script::ExpectDialog(107).Key(VK_F1).Click(IDCANCEL);
    Choose(ID_ADMIN_ADD_USER);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(HelpContexts(), std::vector<ULONG_PTR>{7030});
}

// The key goes to the edit inside the type's combo box: the help is still the dialog's.
TEST_F(MenuHelp, FOneInsideAnEditableComboBoxOpensTheDialogsHelp) {
    script::ExpectDialog(IDD_EDIT_RESOURCE)
        .Type(IDC_RESOURCE_TYPE, "Room")
        .Inspect("the focus is in the combo box's edit",
                 [](HWND dialog) { EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(dialog, IDC_RESOURCE_TYPE)); })
        .Key(VK_F1)
        .Click(IDCANCEL);
    Choose(ID_ADMIN_ADD_RESOURCE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(HelpContexts(), std::vector<ULONG_PTR>{7040});
}

TEST_F(MenuHelp, HelpContentsOpensTheContents) {
    Choose(ID_ADMIN_HELP_CONTENTS);
    EXPECT_EQ(HelpContexts(), std::vector<ULONG_PTR>{7010});
    EXPECT_EQ(layer::RecordedOf("help").at(0).window, frame_->m_hWnd);
}

}  // namespace
