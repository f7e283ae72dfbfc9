// The Read Message dialog worked by the scripted user: what it shows, Prev and Next by the list
// position, how it ends, an edited text saved back, saving as text and saving attachments.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "mailsvc/read_message_dlg.h"
#include "mailsvc/read_message_ids.h"
#include "read_fixture.h"
#include "script_checks.h"
#include "test_pictures.h"
#include "win/commdlg.h"
#include "window_texts.h"

namespace {

namespace script = layer::script;
using testsupport::ItemText;
using testsupport::ListItemTexts;

constexpr DWORD Position(WORD index, WORD count) { return MAKELONG(index, count); }

class ReadMessage : public ReadTest {
protected:
    // One message from Anna with two attachments.
    EmlEnumRef OnePlan() {
        Deliver(FromAnna("Plan", "See the plan.", {File("plan.txt", "PLAN", 13), File("", "raw", 13)}));
        std::vector<EmlEnumRef> refs = LogOnBen();
        EXPECT_EQ(refs.size(), 1u);
        return refs.empty() ? EmlEnumRef{} : refs[0];
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
};

TEST_F(ReadMessage, ShowsTheMessageFieldByField) {
    EmlEnumRef ref = OnePlan();
    const std::string date = DateTextOf(Stored(kBen, 0));
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Inspect("the fields",
                 [&](HWND dialog) {
                     EXPECT_EQ(testsupport::Caption(dialog), "Read Message");
                     EXPECT_EQ(ItemText(dialog, IDC_READ_FROM), kAnna.displayName);
                     EXPECT_EQ(ItemText(dialog, IDC_READ_DATE), date);
                     EXPECT_EQ(ItemText(dialog, IDC_READ_TO), kBen.displayName);
                     EXPECT_EQ(ItemText(dialog, IDC_READ_CC), "Carl Cole");
                     EXPECT_EQ(ItemText(dialog, IDC_READ_SUBJECT), "Plan");
                     EXPECT_EQ(ItemText(dialog, IDC_READ_TEXT), "See the plan.");
                     EXPECT_FALSE(GetWindowLong(GetDlgItem(dialog, IDC_READ_TEXT), GWL_STYLE) & ES_READONLY);
                     const std::vector<std::string> attachments = ListItemTexts(dialog, IDC_READ_ATTACHMENTS);
                     ASSERT_EQ(attachments.size(), 2u);
                     EXPECT_EQ(attachments[0], "plan.txt");
                     EXPECT_NE(attachments[1].find("/att-"), std::string::npos) << "no name: the copy's path";
                     EXPECT_EQ(SendDlgItemMessage(dialog, IDC_READ_ATTACHMENTS, LB_GETCURSEL, 0, 0), 0);
                     EXPECT_TRUE(Enabled(dialog, IDC_READ_SAVE_ATTACHMENTS));
                     EXPECT_EQ(LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), IDC_READ_REPLY);
                     // The buttons stand in one row at the top, 56 by 40 pixels.
                     RECT reply{};
                     GetWindowRect(GetDlgItem(dialog, IDC_READ_NEXT), &reply);
                     EXPECT_EQ(reply.right - reply.left, 56);
                     EXPECT_EQ(reply.bottom - reply.top, 40);
                     EXPECT_EQ(OpenReadMessageDialog() != nullptr, true);
                 })
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(OpenReadMessageDialog(), nullptr) << "the library forgets the dialog with its window";
    EXPECT_EQ(GETNUMUNREAD(0), 0) << "showing it read it";
    EXPECT_EQ(BensCopies(), 0u) << "the record went back with the dialog";
}

struct PlaceCase {
    WORD index;
    WORD count;
    bool prev;
    bool next;
};

class ReadMessagePlaces : public ReadMessage, public testing::WithParamInterface<PlaceCase> {};

TEST_P(ReadMessagePlaces, PrevAndNextFollowTheIndexAndCount) {
    EmlEnumRef ref = OnePlan();
    const PlaceCase c = GetParam();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Inspect("Prev and Next",
                 [&](HWND dialog) {
                     EXPECT_EQ(Enabled(dialog, IDC_READ_PREV), c.prev);
                     EXPECT_EQ(Enabled(dialog, IDC_READ_NEXT), c.next);
                 })
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(c.index, c.count), HWND()), 1);
    EXPECT_SCRIPT_DONE();
}

INSTANTIATE_TEST_SUITE_P(Lists, ReadMessagePlaces,
                         testing::Values(PlaceCase{0, 1, false, true}, PlaceCase{0, 3, false, true},
                                         PlaceCase{1, 3, true, true}, PlaceCase{2, 3, true, false}));

struct EndCase {
    const char* name;
    script::Action action;
    int result;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class ReadMessageEnds : public ReadMessage, public testing::WithParamInterface<EndCase> {};

TEST_P(ReadMessageEnds, WithTheCodeOfTheButton) {
    EmlEnumRef ref = OnePlan();
    script::ExpectDialog(IDD_READ_MESSAGE).Then(GetParam().action);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(1, 3), HWND()), GetParam().result);
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(Stored(kBen, 0).subject->empty()) << "the dialog itself deletes nothing";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReadMessageEnds,
                         testing::Values(EndCase{"Close", script::Click(IDOK), 1},
                                         EndCase{"Escape", script::Key(VK_ESCAPE), 2},
                                         EndCase{"Prev", script::Click(IDC_READ_PREV), IDC_READ_PREV},
                                         EndCase{"Next", script::Click(IDC_READ_NEXT), IDC_READ_NEXT},
                                         EndCase{"Delete", script::Click(IDC_READ_DELETE), IDC_READ_DELETE}),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(ReadMessage, ANullReferenceOpensNothing) { EXPECT_EQ(DISPLAYEMLMESSAGE(nullptr, Position(0, 1), HWND()), -1); }

TEST_F(ReadMessage, AnEditedTextIsSavedOnCloseAndTheCallersReferenceStillNamesTheMessage) {
    EmlEnumRef ref = OnePlan();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Then(script::Do("paste a text with an accented letter",
                         [](const script::ModalInfo& modal) {
                             SetDlgItemText(modal.window, IDC_READ_TEXT, "Edited \xE9  \r\n");
                             SendDlgItemMessage(modal.window, IDC_READ_TEXT, EM_SETMODIFY, TRUE, 0);
                             return std::string();
                         }))
        .Click(IDOK);
    script::ExpectBox("Modification found, save changes ?").Then(script::Answer(IDYES));
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    const mail::Message saved = Stored(kBen, 0);
    EXPECT_EQ(saved.note, "Edited \xE9  ") << "the accented letter stays; one blank per attachment";
    ASSERT_EQ(saved.attachments.size(), 2u);
    EXPECT_EQ(saved.attachments[0].position, 8u);
    EXPECT_EQ(saved.attachments[1].position, 9u);
    EXPECT_EQ(saved.attachments[0].data, "PLAN");
    EXPECT_EQ(saved.originator->address, kAnna.mailbox);
    EXPECT_TRUE(DELETEEMLMESSAGE(&ref));
    EXPECT_TRUE(office().MessageIds(UserOf(kBen)).empty());
}

// What the person does after editing the text, and whether he is asked to save it.
struct EditCase {
    const char* name;
    script::Action action;
    bool asked;
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class ReadMessageEdits : public ReadMessage, public testing::WithParamInterface<EditCase> {};

TEST_P(ReadMessageEdits, AreSavedOnlyWhereTheTextIsLeft) {
    EmlEnumRef ref = OnePlan();
    script::Expectation& dialog = script::ExpectDialog(IDD_READ_MESSAGE);
    dialog.Type(IDC_READ_TEXT, "Changed").Then(GetParam().action);
    if (!GetParam().asked) dialog.Inspect("still open", [](HWND) {}).Click(IDCANCEL);
    if (GetParam().asked) script::ExpectBox("Modification found, save changes ?").Then(script::Answer(IDNO));
    DISPLAYEMLMESSAGE(&ref, Position(1, 3), HWND());
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Stored(kBen, 0).note, "See the plan.");
}

INSTANTIATE_TEST_SUITE_P(Actions, ReadMessageEdits,
                         testing::Values(EditCase{"Prev", script::Click(IDC_READ_PREV), true},
                                         EditCase{"Next", script::Click(IDC_READ_NEXT), true},
                                         EditCase{"Close", script::Click(IDOK), true},
                                         EditCase{"Delete", script::Click(IDC_READ_DELETE), false},
                                         EditCase{"Escape", script::Key(VK_ESCAPE), false}),
                         [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(ReadMessage, ASaveThatFailsIsReportedAndTheDialogGoesOn) {
    EmlEnumRef ref = OnePlan();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Type(IDC_READ_TEXT, "Changed")
        .Then(script::Do("the message goes meanwhile",
                         [this](const script::ModalInfo&) {
                             const std::vector<std::string> ids = office().MessageIds(UserOf(kBen));
                             return office().Delete(UserOf(kBen), ids.at(0)) == mail::Status::ok ? "" : "not deleted";
                         }))
        .Click(IDOK);
    script::ExpectBox("Modification found, save changes ?").Then(script::Answer(IDYES));
    script::ExpectBox("The changes to the message could not be saved.").Then(script::Answer(IDOK));
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
}

TEST_F(ReadMessage, AMessageOfTheOtherServiceIsReadOnlyAndNeverAsksToSave) {
    ASSERT_TRUE(EnsureLibraryStarted());
    fake().SetSubjects({"From cc:Mail"});
    fake().SetLoggedOn(true);
    RegisterService(&fake());
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    ASSERT_EQ(ref.serviceId, kVimServiceId);
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Inspect("read-only",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_READ_SUBJECT), "From cc:Mail");
                     EXPECT_TRUE(GetWindowLong(GetDlgItem(dialog, IDC_READ_TEXT), GWL_STYLE) & ES_READONLY);
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_READ_ATTACHMENTS)));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_READ_SAVE_ATTACHMENTS)));
                 })
        .Type(IDC_READ_TEXT, "cannot")
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(fake().disposeCalls, 1);
}

TEST_F(ReadMessage, SaveWritesTheTextFileByteForByte) {
    EmlEnumRef ref = OnePlan();
    const mail::Message stored = Stored(kBen, 0);
    const std::string path = scratch() / "plan.txt";
    script::ExpectDialog(IDD_READ_MESSAGE).Click(IDC_READ_SAVE).Click(IDOK);
    script::ExpectFileDialog().Type(edt1, scratch() / "plan").Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    const std::string second = Stored(kBen, 0).attachments[1].shownName.value_or("");
    EXPECT_EQ(FileBytes(path), "From:  Anna Adams\r\nSubject:  Plan\r\nDate:  " + DateTextOf(stored) +
                                   "\r\nFile Attachments:  plan.txt, " + second + "\r\n\r\nSee the plan.");
}

TEST_F(ReadMessage, SaveMessageCancelledOrNotWrittenIsFalseAndLeavesNoCopies) {
    EmlEnumRef ref = OnePlan();
    script::ExpectFileDialog().Click(IDCANCEL);
    EXPECT_FALSE(SAVEEMLMESSAGE(&ref, HWND()));
    EXPECT_EQ(BensCopies(), 0u);
    // A name that leads nowhere: a link into a directory that does not exist.
    const std::string link = scratch() / "dangling.txt";
    std::filesystem::create_symlink(scratch() / "missing/file.txt", link);
    script::ExpectFileDialog().Type(edt1, link).Click(IDOK);
    script::ExpectBoxContaining("The message could not be written to").Then(script::Answer(IDOK));
    EXPECT_FALSE(SAVEEMLMESSAGE(&ref, HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(BensCopies(), 0u);
    EXPECT_FALSE(SAVEEMLMESSAGE(nullptr, HWND()));
}

class SaveAttachments : public ReadMessage {
protected:
    // Three attachments, one named to climb out of the directory it is saved in, one with no
    // usable name at all.
    EmlEnumRef ThreeFiles() {
        Deliver(FromAnna("Files", "Three files.",
                         {File("report.txt", "REPORT", 0), File("../../escape.txt", "ESCAPE", 0),
                          File("\x01\x02", std::string("\0bin", 4), 0)}));
        std::vector<EmlEnumRef> refs = LogOnBen();
        return refs.at(0);
    }
    // The directory the file dialog starts in, made and entered.
    std::string TargetDirectory() {
        const std::string target = scratch() / "saved/here";
        std::filesystem::create_directories(target);
        EXPECT_EQ(_chdir(target.c_str()), 0);
        return target;
    }
    static std::set<std::string> FilesIn(const std::string& directory) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
        return names;
    }
};

TEST_F(SaveAttachments, SaveAllPutsEveryFileInTheDirectoryAndNothingOutsideIt) {
    EmlEnumRef ref = ThreeFiles();
    const std::string target = TargetDirectory();
    script::ExpectDialog(IDD_READ_MESSAGE).Click(IDC_READ_SAVE_ATTACHMENTS).Click(IDOK);
    script::ExpectFileDialog(IDD_SAVE_ATTACHMENTS)
        .Inspect("the attachments",
                 [](HWND dialog) {
                     EXPECT_EQ(testsupport::Caption(dialog), "Save Attachments");
                     EXPECT_EQ(ListItemTexts(dialog, IDC_SAVE_ATTACHMENT_LIST),
                               (std::vector<std::string>{"report.txt", "../../escape.txt", "\x01\x02"}));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_SAVE_ONE)));
                 })
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    const std::set<std::string> saved = FilesIn(target);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved.contains("report.txt"));
    EXPECT_TRUE(saved.contains("escape.txt"));
    EXPECT_EQ(FileBytes(target + "/report.txt"), "REPORT");
    EXPECT_EQ(FileBytes(target + "/escape.txt"), "ESCAPE");
    const std::string unnamed = *std::find_if(saved.begin(), saved.end(), [](const std::string& name) {
        return name.starts_with("att-");
    });
    EXPECT_EQ(FileBytes(target + "/" + unnamed), std::string("\0bin", 4)) << "named after its temporary copy";
    EXPECT_EQ(FilesIn(scratch() / "saved"), std::set<std::string>{"here"});
    EXPECT_FALSE(std::filesystem::exists(scratch() / "escape.txt"));
}

TEST_F(SaveAttachments, SaveCopiesTheSelectedOneUnderTheNameGivenAndAnOverwriteNeedsAYes) {
    EmlEnumRef ref = ThreeFiles();
    const std::string target = TargetDirectory();
    WriteFileBytes(target + "/escape.txt", "MINE");
    script::ExpectDialog(IDD_READ_MESSAGE).Click(IDC_READ_SAVE_ATTACHMENTS).Click(IDOK);
    script::ExpectFileDialog(IDD_SAVE_ATTACHMENTS)
        .Then(script::SelectItem(IDC_SAVE_ATTACHMENT_LIST, 0))
        .Inspect("the name is copied",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_SAVE_ATTACHMENT_NAME), "report.txt");
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_SAVE_ONE)));
                 })
        .Type(IDC_SAVE_ATTACHMENT_NAME, "renamed.txt")
        .Click(IDC_SAVE_ONE)
        .Inspect("the file list shows it", [](HWND dialog) {
            const std::vector<std::string> files = ListItemTexts(dialog, lst1);
            EXPECT_NE(std::find(files.begin(), files.end(), "renamed.txt"), files.end());
        })
        .Then(script::SelectItem(IDC_SAVE_ATTACHMENT_LIST, 1))
        .Click(IDC_SAVE_ONE)
        .Click(IDOK)
        .Inspect("Save All stopped at the refused overwrite: still open", [](HWND) {})
        .Click(IDCANCEL);
    script::ExpectBox("escape.txt already exists.  Do you want to overwrite?").Then(script::Answer(IDYES));
    script::ExpectBox("escape.txt already exists.  Do you want to overwrite?").Then(script::Answer(IDNO));
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(FileBytes(target + "/renamed.txt"), "REPORT");
    EXPECT_EQ(FileBytes(target + "/escape.txt"), "ESCAPE");
    EXPECT_EQ(FileBytes(target + "/report.txt"), "REPORT") << "Save All saved the first before it stopped";
    EXPECT_EQ(FilesIn(target).size(), 3u) << "and not the third";
}

TEST_F(SaveAttachments, ACopyThatCannotBeReadShowsErrorSavingFile) {
    EmlEnumRef ref = ThreeFiles();
    const std::string target = TargetDirectory();
    const std::filesystem::path copies = scratch() / ("tmp/corvan-" + std::to_string(geteuid()) + "/mapi-ben");
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Then(script::Do("the temporary copies go",
                         [copies](const script::ModalInfo&) {
                             for (const auto& entry : std::filesystem::directory_iterator(copies)) {
                                 std::filesystem::remove(entry.path());
                             }
                             return std::string();
                         }))
        .Click(IDC_READ_SAVE_ATTACHMENTS)
        .Click(IDOK);
    script::ExpectFileDialog(IDD_SAVE_ATTACHMENTS).Click(IDOK).Click(IDCANCEL);
    script::ExpectBox("Error saving file.").Then(script::Answer(IDOK));
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(FilesIn(target).empty());
    const std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "EMail");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(ReadMessage, AReleasedKeyMakesTheFocusedButtonTheDefault) {
    EmlEnumRef ref = OnePlan();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Then(script::Do("focus Reply",
                         [](const script::ModalInfo& modal) {
                             SetFocus(GetDlgItem(modal.window, IDC_READ_REPLY));
                             return std::string();
                         }))
        .Key(VK_TAB)
        .Inspect("Forward is the default",
                 [](HWND dialog) {
                     EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_READ_FORWARD));
                     EXPECT_EQ(LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), IDC_READ_FORWARD);
                 })
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, Position(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
}

TEST_F(ReadMessage, ThePictureOfTheDialog) {
    Deliver(FromAnna("Quarterly review", "Ben,\r\n\r\nthe plan for the review is attached.\r\n\r\nAnna",
                     {File("plan.txt", "PLAN", 0), File("budget.xls", "BUDGET", 0)}));
    Deliver(FromAnna("Later", "More soon."));
    std::vector<EmlEnumRef> refs = LogOnBen();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Inspect("the picture",
                 [](HWND dialog) {
                     EXPECT_TRUE(layer::WriteWindowPicture(dialog, testsupport::PicturePath("read_message.png")));
                 })
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&refs.at(0), Position(0, 2), HWND()), 1);
    EXPECT_SCRIPT_DONE();
}

}  // namespace
