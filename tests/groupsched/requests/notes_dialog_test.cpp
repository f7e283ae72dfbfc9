// The Notes dialog: the block it is given shown in the host edit, the text read back on OK with
// its copy, Cancel keeping nothing, read-only, help; every block freed exactly once.
#include <string>

#include "groupsched/requests/notes_dlg.h"
#include "request_view_fixture.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;

class NotesDialog : public testing::Test {};

TEST_F(NotesDialog, OkReadsTheEditedTextAndGivesCopies) {
    HGLOBAL given = BlockWith("old");
    script::ExpectDialog(IDD_NOTES)
        .Inspect("the given text, editable", [](HWND notes) {
            EXPECT_EQ(ItemText(notes, IDC_NOTES_TEXT), "old");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(notes, IDC_NOTES_TEXT)));
            EXPECT_EQ(GetFocus(), GetDlgItem(notes, IDC_NOTES_TEXT));
        })
        .Type(IDC_NOTES_TEXT, "new text")
        .Click(IDOK);
    {
        CNotesDlg dialog(nullptr, given, 3, FALSE);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetTextLength(), 8);
        for (int copy = 0; copy < 2; ++copy) {
            HGLOBAL notes = dialog.GetNotesCopy();
            ASSERT_TRUE(notes);
            EXPECT_EQ(TextOfBlock(notes), "new text");
            EXPECT_EQ(GlobalSize(notes), 9u);
            GlobalFree(notes);
        }
    }
    EXPECT_FALSE(IsLiveBlock(given)) << "the block the dialog took is freed with it";
    EXPECT_SCRIPT_DONE();
}

TEST_F(NotesDialog, CancelKeepsNoTextAndFreesTheGivenBlock) {
    HGLOBAL given = BlockWith("old");
    script::ExpectDialog(IDD_NOTES).Type(IDC_NOTES_TEXT, "changed").Click(IDCANCEL);
    CNotesDlg dialog(nullptr, given, 3, FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(IsLiveBlock(given));
    EXPECT_FALSE(dialog.GetNotesCopy());
    EXPECT_SCRIPT_DONE();
}

TEST_F(NotesDialog, WithoutTextOkGivesNoCopy) {
    script::ExpectDialog(IDD_NOTES)
        .Inspect("empty", [](HWND notes) { EXPECT_EQ(ItemText(notes, IDC_NOTES_TEXT), ""); })
        .Click(IDOK);
    CNotesDlg dialog(nullptr, HGLOBAL(), 0, FALSE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTextLength(), 0);
    EXPECT_FALSE(dialog.GetNotesCopy());
    EXPECT_SCRIPT_DONE();
}

TEST_F(NotesDialog, ReadOnlyDisablesTheEdit) {
    const std::string picture = testsupport::PicturePath("notes_read_only.png");
    script::ExpectDialog(IDD_NOTES)
        .Inspect("disabled", [&](HWND notes) {
            EXPECT_EQ(ItemText(notes, IDC_NOTES_TEXT), "line one\r\nline two");
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(notes, IDC_NOTES_TEXT)));
            EXPECT_EQ(GetFocus(), GetDlgItem(notes, IDOK));
            EXPECT_TRUE(layer::WriteWindowPicture(notes, picture));
        })
        .Click(IDOK);
    CNotesDlg dialog(nullptr, BlockWith("line one\nline two"), 17, TRUE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
}

TEST_F(NotesDialog, HelpOpensItsContextAndClosingEndsHelp) {
    script::ExpectDialog(IDD_NOTES).Click(IDC_HELP_BUTTON).Click(IDCANCEL);
    CNotesDlg dialog(nullptr, HGLOBAL(), 0, FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(HelpCalls(), (std::vector<HelpCall>{{"CORVAN50.HLP", HELP_CONTEXT, 6060}, {"CORVAN50.HLP", HELP_QUIT, 0}}));
    EXPECT_SCRIPT_DONE();
}

}  // namespace
