// Dialogs from templates driven by the scripted user, and message boxes.
#include <gtest/gtest.h>

#include <string>

#include "script_checks.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

namespace script = layer::script;

constexpr WORD kSampleDialog = 100;
constexpr int kName = 101;
constexpr int kCode = 102;
constexpr int kUrgent = 103;
constexpr int kFind = 104;
constexpr int kSecret = 105;

const layer::DialogTemplate kDialogs[] = {
    {kSampleDialog, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Sample", 20, 20, 180, 90,
     "MS Sans Serif", 8,
     {
         {0, "static", "&Name:", SS_LEFT, 6, 8, 40, 8},
         {kName, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 6, 80, 12},
         {0, "static", "&Code:", SS_LEFT, 6, 24, 40, 8},
         {kCode, "edit", "", ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 22, 80, 12},
         {kUrgent, "button", "&Urgent", BS_AUTOCHECKBOX | WS_TABSTOP, 50, 40, 60, 10},
         {kFind, "button", "&Find...", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 136, 40, 40, 14},
         {kSecret, "edit", "", ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 56, 80, 12},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 136, 6, 40, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 136, 22, 40, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

struct Values {
    std::string name;
    std::string code;
    UINT urgent = 0;
    int findPressed = 0;
};
Values g_values;

std::string TextOf(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

BOOL CALLBACK SampleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SendDlgItemMessage(dialog, kName, EM_LIMITTEXT, 8, 0);
            SetDlgItemText(dialog, kSecret, "preset");
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    g_values.name = TextOf(dialog, kName);
                    g_values.code = TextOf(dialog, kCode);
                    g_values.urgent = IsDlgButtonChecked(dialog, kUrgent);
                    if (g_values.name.empty()) {
                        MessageBox(dialog, "A name is needed.", "Sample", MB_OK | MB_ICONEXCLAMATION);
                        return TRUE;
                    }
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
                case kFind: ++g_values.findPressed; return TRUE;
                default: return FALSE;
            }
        default: return FALSE;
    }
}

class Dialogs : public testing::Test {
protected:
    void SetUp() override { g_values = Values{}; }
    int Run() { return DialogBox(resources.instance(), MAKEINTRESOURCE(kSampleDialog), NULL, SampleProc); }
};

TEST_F(Dialogs, ScriptFillsTheDialogWithRealInput) {
    script::ExpectDialog(kSampleDialog)
        .Type(kName, "Marguerite")   // two letters over the limit of 8
        .Type(kCode, "ab-12")        // upper-cased by the field
        .Click(kUrgent)
        .Click(kFind)                // disabled: nothing happens
        .Inspect("still open, nothing found", [](HWND dialog) {
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(g_values.findPressed, 0);
        })
        .Click(IDOK);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_values.name, "Margueri");
    EXPECT_EQ(g_values.code, "AB-12");
    EXPECT_EQ(g_values.urgent, 1u);
    EXPECT_EQ(g_values.findPressed, 0);
}

TEST_F(Dialogs, EnterPressesTheDefaultButtonAndEscapeCancels) {
    script::ExpectDialog(kSampleDialog).Type(kName, "Bob").Key(VK_RETURN);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(g_values.name, "Bob");

    script::ExpectDialog(kSampleDialog).Type(kName, "Ann").Key(VK_ESCAPE);
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(g_values.name, "Bob") << "a cancelled dialog reads nothing";
    EXPECT_SCRIPT_DONE();
}

// Alt+F4 in a dialog closes the dialog, the active window, as Cancel; the window under it stays.
TEST_F(Dialogs, AltF4ClosesTheDialogAsCancelAndLeavesItsOwner) {
    HWND owner = CreateWindow("static", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, NULL, HMENU(),
                              HINSTANCE(), nullptr);
    ASSERT_TRUE(owner);
    script::ExpectDialog(kSampleDialog).Type(kName, "Ann").Then(script::Key(VK_F4, script::kAlt));
    EXPECT_EQ(DialogBox(resources.instance(), MAKEINTRESOURCE(kSampleDialog), owner, SampleProc), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(g_values.name.empty());
    EXPECT_TRUE(IsWindow(owner));
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST_F(Dialogs, WhatIsTypedIntoAPasswordFieldStaysOutOfTheTranscript) {
    script::ExpectDialog(kSampleDialog)
        .Type(kName, "Bob")
        .Type(kSecret, "hunter2")
        .Inspect("the field holds the real text", [](HWND dialog) { EXPECT_EQ(TextOf(dialog, kSecret), "hunter2"); })
        .Click(IDOK);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_SCRIPT_DONE();
    bool sawTyping = false;
    for (const layer::RecordedEvent& e : layer::Recording()) {
        EXPECT_EQ(layer::TranscriptLine(e).find("hunter2"), std::string::npos) << layer::TranscriptLine(e);
        sawTyping = sawTyping || e.text == "type 105 (7 characters)";
    }
    EXPECT_TRUE(sawTyping);
}

TEST_F(Dialogs, AMnemonicLetterMovesToTheFieldItsLabelNames) {
    script::ExpectDialog(kSampleDialog)
        .Click(kUrgent)  // the focus on a check box, which takes no letters
        .Then(script::TypeKeys("n"))
        .Inspect("the field after \"&Name:\" has the focus", [](HWND dialog) {
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName));
        })
        .Then(script::TypeKeys("Al"))
        .Key(VK_RETURN);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_values.name, "Al");
    EXPECT_EQ(g_values.urgent, 1u);
}

// In a field, which takes the letters, Alt with a label's letter moves to the field it names and
// types nothing; Alt with a button's letter presses it.
TEST_F(Dialogs, AltWithAMnemonicLetterMovesOutOfAFieldThatTakesLetters) {
    script::ExpectDialog(kSampleDialog)
        .Type(kName, "Al")
        .Then(script::Key('C', script::kAlt))
        .Inspect("the field after \"&Code:\" has the focus", [](HWND dialog) {
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kCode));
        })
        .Then(script::TypeKeys("x1"))
        .Then(script::Key('U', script::kAlt))
        .Key(VK_RETURN);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_values.name, "Al");
    EXPECT_EQ(g_values.code, "X1");
    EXPECT_EQ(g_values.urgent, 1u);
}

TEST_F(Dialogs, TabWalksTheTabStopsInTemplateOrder) {
    script::ExpectDialog(kSampleDialog)
        .Inspect("name field has the focus", [](HWND dialog) { EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName)); })
        .Key(VK_TAB)
        .Inspect("then the code field", [](HWND dialog) { EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kCode)); })
        .Then(script::Key(VK_TAB, script::kShift))
        .Inspect("shift+tab goes back", [](HWND dialog) { EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName)); })
        .Click(IDCANCEL);
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(Dialogs, NextDlgCtlMovesTheFocusToAControlOrTheNextOrPreviousTabStop) {
    script::ExpectDialog(kSampleDialog)
        .Inspect("the focus moved by the dialog",
                 [](HWND dialog) {
                     SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, kCode).value(), TRUE);
                     EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kCode));
                     SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
                     EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kUrgent));
                     SendMessage(dialog, WM_NEXTDLGCTL, 1, FALSE);
                     EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kCode));
                 })
        .Click(IDCANCEL);
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(Dialogs, BoxInsideADialogIsAnsweredAndTheDialogGoesOn) {
    script::ExpectDialog(kSampleDialog).Click(IDOK).Type(kName, "Al").Click(IDOK);
    script::ExpectBox("A name is needed.").Then(script::Answer(IDOK));
    EXPECT_EQ(Run(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_values.name, "Al");
    std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Sample");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[0].value, IDOK);
    EXPECT_TRUE(boxes[0].window) << "owned by the dialog";
}

TEST(MessageBoxes, AnswerComesFromTheScriptAndIsRecorded) {
    script::ExpectBox("Save the changes?").Then(script::Answer(IDNO));
    EXPECT_EQ(MessageBox(NULL, "Save the changes?", "Confirm Changes", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    script::ExpectBoxContaining("in use").Then(script::Answer(IDRETRY));
    EXPECT_EQ(MessageBox(NULL, "The file is in use.", NULL, MB_RETRYCANCEL), IDRETRY);
    EXPECT_SCRIPT_DONE();
    std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Confirm Changes");
    EXPECT_EQ(boxes[1].caption, "Error") << "a box without a caption is captioned Error";
}

TEST(MessageBoxes, UnexpectedModalsFailWithTheirTextAndAreCancelled) {
    struct Case {
        UINT flags;
        int forced;
    };
    for (Case c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDCANCEL}, Case{MB_YESNO, IDNO}, Case{MB_YESNOCANCEL, IDCANCEL}}) {
        EXPECT_EQ(MessageBox(NULL, "Nobody expects this.", "Surprise", c.flags), c.forced) << c.flags;
        ASSERT_EQ(script::Failures().size(), 1u);
        EXPECT_NE(script::Failures()[0].find("unexpected box caption \"Surprise\" text \"Nobody expects this.\""),
                  std::string::npos)
            << script::Failures()[0];
        script::Clear();
    }
    EXPECT_EQ(DialogBox(resources.instance(), MAKEINTRESOURCE(kSampleDialog), NULL, SampleProc), IDCANCEL);
    ASSERT_EQ(script::Failures().size(), 1u);
    EXPECT_NE(script::Failures()[0].find("unexpected dialog 100"), std::string::npos);
    EXPECT_NE(script::Failures()[0].find("text=\"&Urgent\""), std::string::npos) << "with the window tree";
    EXPECT_NE(script::Failures()[0].find("text=\"******\""), std::string::npos) << "the password field masked";
    EXPECT_EQ(script::Failures()[0].find("preset"), std::string::npos);
    script::Clear();
}

TEST(MessageBoxes, UnusedExpectationsAndModalsLeftOpenAreReported) {
    script::ExpectBox("never shown");
    std::vector<std::string> unused = script::Unused();
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_NE(unused[0].find("never shown"), std::string::npos);
    script::Clear();

    script::ExpectDialog(kSampleDialog).Type(kName, "x");
    EXPECT_EQ(DialogBox(resources.instance(), MAKEINTRESOURCE(kSampleDialog), NULL, SampleProc), IDCANCEL);
    ASSERT_EQ(script::Failures().size(), 1u);
    EXPECT_NE(script::Failures()[0].find("left open"), std::string::npos);
    script::Clear();
}

TEST(MessageBoxes, MissingTemplateFailsAsTheSystemCallWould) {
    EXPECT_EQ(DialogBox(resources.instance(), MAKEINTRESOURCE(999), NULL, SampleProc), -1);
    EXPECT_EQ(DialogBox(NULL, MAKEINTRESOURCE(kSampleDialog), NULL, SampleProc), -1);
    EXPECT_TRUE(script::Failures().empty());
}

}  // namespace

namespace {

std::vector<RECT> ControlRects(HWND dialog) {
    std::vector<RECT> rects;
    for (int id : {kName, kCode, kUrgent, kFind, kSecret, IDOK, IDCANCEL}) {
        RECT r{};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        POINT corner{r.left, r.top};
        ScreenToClient(dialog, &corner);
        rects.push_back(RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)});
    }
    return rects;
}

TEST(DialogUnits, TheTemplateFontGivesTheSameControlRectanglesEveryTime) {
    std::vector<std::vector<RECT>> seen;
    for (int run = 0; run < 2; ++run) {
        HWND dialog = CreateDialog(resources.instance(), MAKEINTRESOURCE(kSampleDialog), NULL, SampleProc);
        ASSERT_TRUE(dialog);
        seen.push_back(ControlRects(dialog));
        DestroyWindow(dialog);
    }
    EXPECT_EQ(seen[0], seen[1]);
    // The OK button at (136, 6) size 40 x 14 in dialog units, from the font's base units.
    DWORD units = GetDialogBaseUnits();
    RECT ok = seen[0][5];
    EXPECT_EQ(ok.left, MulDiv(136, LOWORD(units), 4));
    EXPECT_EQ(ok.top, MulDiv(6, HIWORD(units), 8));
    EXPECT_EQ(ok.right - ok.left, MulDiv(40, LOWORD(units), 4));
    EXPECT_GT(ok.bottom - ok.top, 0);
}

}  // namespace
