// The scripted user's list, combo and top-level actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_checks.h"
#include "win/windows.h"
#include "win/scripted_user.h"

namespace {

namespace script = layer::script;

constexpr WORD kPickDialog = 200;
constexpr int kPeople = 201;
constexpr int kKind = 202;

const layer::DialogTemplate kDialogs[] = {
    {kPickDialog, WS_POPUP | WS_CAPTION | DS_MODALFRAME, "Pick", 10, 10, 160, 120, nullptr, 0,
     {
         {kPeople, "listbox", "", LBS_NOTIFY | LBS_EXTENDEDSEL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 6, 80, 60},
         {kKind, "combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 6, 72, 80, 60},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 6, 40, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

std::vector<std::string> g_notes;

// Fills the list and the combo.
void FillPickDialog(HWND dialog) {
    for (int i = 0; i < 20; ++i) {
        std::string name = "person " + std::string(i < 10 ? "0" : "") + std::to_string(i);
        SendDlgItemMessage(dialog, kPeople, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    for (const char* kind : {"Equipment", "Venue", "Other"})
        SendDlgItemMessage(dialog, kKind, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kind));
}

// Records the notifications the dialog receives, and ends it on a double click or OK.
BOOL CALLBACK RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        FillPickDialog(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        WORD id = LOWORD(wParam);
        WORD code = HIWORD(static_cast<DWORD>(lParam));
        if (id == kPeople && code == LBN_DBLCLK) {
            EndDialog(dialog, 1000 + static_cast<int>(SendDlgItemMessage(dialog, kPeople, LB_GETCARETINDEX, 0, 0)));
            return TRUE;
        }
        if (id == kKind && code == CBN_SELCHANGE) g_notes.push_back("kind changed");
        if (id == IDOK) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
    }
    return FALSE;
}

int RunPick() { return DialogBox(resources.instance(), MAKEINTRESOURCE(kPickDialog), NULL, RecordingProc); }

std::vector<int> Selected(HWND dialog) {
    std::vector<int> out(20);
    LRESULT n = SendDlgItemMessage(dialog, kPeople, LB_GETSELITEMS, out.size(), reinterpret_cast<LPARAM>(out.data()));
    out.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    return out;
}

class ScriptedUser : public testing::Test {
protected:
    void SetUp() override { g_notes.clear(); }
};

TEST_F(ScriptedUser, PicksListItemsOutOfViewAndExtendsWithShift) {
    script::ExpectDialog(kPickDialog)
        .Then(script::SelectItem(kPeople, 15))
        .Then(script::Wait(1000))  // two clicks far apart in time are not a double click
        .Then(script::SelectItemText(kPeople, "person 17", script::kShift))
        .Inspect("items 15 to 17 selected", [](HWND dialog) {
            EXPECT_EQ(Selected(dialog), (std::vector<int>{15, 16, 17}));
            EXPECT_GT(SendDlgItemMessage(dialog, kPeople, LB_GETTOPINDEX, 0, 0), 0) << "scrolled into view";
        })
        .Click(IDOK);
    EXPECT_EQ(RunPick(), IDOK);
    EXPECT_SCRIPT_DONE();
}

TEST_F(ScriptedUser, ControlAddsAnItemApartFromTheSelectedOne) {
    script::ExpectDialog(kPickDialog)
        .Then(script::SelectItem(kPeople, 1))
        .Then(script::Wait(1000))
        .Then(script::SelectItem(kPeople, 3, script::kControl))
        .Inspect("items 1 and 3 selected, 2 left out", [](HWND dialog) {
            EXPECT_EQ(Selected(dialog), (std::vector<int>{1, 3}));
        })
        .Click(IDOK);
    EXPECT_EQ(RunPick(), IDOK);
    EXPECT_SCRIPT_DONE();
}

TEST_F(ScriptedUser, DoubleClickOnAnItemReachesTheOwner) {
    script::ExpectDialog(kPickDialog).Then(script::DoubleClickItem(kPeople, 3));
    EXPECT_EQ(RunPick(), 1003);
    EXPECT_SCRIPT_DONE();
}

TEST_F(ScriptedUser, DropDownPickOpensTheListAndClicksTheItem) {
    script::ExpectDialog(kPickDialog)
        .Then(script::DropDownPick(kKind, "Venue"))
        .Inspect("venue chosen", [](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessage(dialog, kKind, CB_GETCURSEL, 0, 0), 1) << "items in insertion order";
        })
        .Then(script::DropDownPick(kKind, "Nothing like it"))
        .Click(IDOK);
    EXPECT_EQ(RunPick(), IDOK);
    ASSERT_EQ(script::Failures().size(), 1u);
    EXPECT_NE(script::Failures()[0].find("no item \"Nothing like it\""), std::string::npos) << script::Failures()[0];
    script::Clear();
    EXPECT_EQ(g_notes, (std::vector<std::string>{"kind changed"}));
}

TEST_F(ScriptedUser, TopLevelStepsRunWhenTheMainLoopIsIdle) {
    std::vector<std::string> ran;
    script::Step(script::Do("first", [&](const script::ModalInfo&) {
        ran.push_back("first");
        PostMessage(NULL, WM_USER, 1, 0);
        return std::string();
    }));
    script::Step(script::Do("box", [&](const script::ModalInfo&) {
        ran.push_back("box " + std::to_string(MessageBox(NULL, "Go on?", "Step", MB_YESNO)));
        return std::string();
    }));
    script::ExpectBox("Go on?").Then(script::Answer(IDYES));
    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (msg.message == WM_USER) ran.push_back("posted " + std::to_string(msg.wParam));
        DispatchMessage(&msg);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted 1", "box 6"}));
    EXPECT_SCRIPT_DONE();
}

}  // namespace
