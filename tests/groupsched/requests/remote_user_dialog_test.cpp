// The Remote User dialog over EMAIL and a post office of the test's own: a typed name that
// resolves to no one, one user or several, names from the address book, the statement each
// entry carries, and Remove; the entries follow the sorted lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/remote_user_dlg.h"
#include "mail/mapi_dialogs.h"
#include "remote_mail.h"
#include "script_checks.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace {

using namespace testsupport;
namespace script = layer::script;
namespace mapi = mail::dialogs;
using Strings = std::vector<std::string>;

// The dialog opens with this text in its statement edit, and an entry added before that edit is
// changed must carry it word for word.
constexpr char kDefaultStatement[] = "Please let me know of your attendance at the earliest convenience.";

// Reads the list box back in display order, which is the order the entries are later compared in.
// If the control is missing or the count fails, the count is zero or LB_ERR (-1), the loop does
// not run, and the caller sees an empty list.
Strings Lines(HWND dialog) {
    Strings lines;
    const auto count = SendDlgItemMessage(dialog, IDC_REMOTE_ADDED, LB_GETCOUNT, 0, 0);
    for (LRESULT line = 0; line < count; ++line) {
        char text[128] = {};
        // LB_GETTEXT takes no buffer size and copies the whole line, so a name used in these tests
        // must fit in 128 bytes with its NUL.
        SendDlgItemMessage(dialog, IDC_REMOTE_ADDED, LB_GETTEXT, static_cast<WPARAM>(line),
                           reinterpret_cast<LPARAM>(text));
        lines.emplace_back(text);
    }
    return lines;
}

// GetDlgItemText cuts the text to fit, so up to 511 characters come back. The zeroed buffer makes
// a control without text read as an empty string.
std::string ItemText(HWND dialog, int id) {
    char text[512] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// DM_GETDEFID returns the button id in the low word and the flag DC_HASDEFID in the high word, so
// the whole result would not compare equal to an id.
WORD DefaultButton(HWND dialog) { return LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)); }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// Replaces the whole text of a control in one step, where Type sends a name as input. The id and
// text are captured by value because the action runs later, inside the modal loop, when the
// caller's arguments are gone. The empty string it returns reports success; a non-empty one is a
// failure message, as in the Remove test below.
script::Action SetText(int id, const std::string& text) {
    return script::Do("set the text of " + std::to_string(id), [id, text](const script::ModalInfo& modal) {
        SetDlgItemText(modal.window, id, text.c_str());
        return std::string();
    });
}

// An entry as the test compares it: name, address, service and statement.
struct Entry {
    std::string name;
    std::string address;
    SHORT service;
    std::string statement;
    // Compares the four members in turn, which lets whole vectors of entries be checked with one
    // EXPECT_EQ, order included.
    friend bool operator==(const Entry&, const Entry&) = default;
    // googletest finds this by argument-dependent lookup and uses it to print an entry in a failed
    // comparison; without it the message would show raw bytes.
    friend void PrintTo(const Entry& e, std::ostream* os) {
        *os << e.name << " <" << e.address << "> " << e.service << " [" << e.statement << "]";
    }
};

// Copies the dialog's entries into plain values in index order. The tests call it after DoModal
// has returned, so it shows what a caller of the dialog would find once the window is gone.
std::vector<Entry> EntriesOf(const CRemoteUserDlg& dialog) {
    std::vector<Entry> entries;
    for (int index = 0; index < dialog.Entries().GetSize(); ++index) {
        const auto* invitee = static_cast<const SInvitee*>(dialog.Entries()[index]);
        // A non-fatal check is needed here, because the ASSERT macros return without a value and
        // cannot be used in a function that returns a vector.
        EXPECT_EQ(invitee->kind, kInviteeRemote);
        entries.push_back({FieldText(invitee->name), FieldText(invitee->remote.address), invitee->remote.mailService,
                           FieldText(invitee->remote.statement)});
    }
    return entries;
}

class RemoteUserDialog : public testing::Test {
protected:
    // A failed assertion here makes googletest skip the test body, so no dialog is opened without
    // a mail session. TearDown still runs in that case.
    void SetUp() override { ASSERT_TRUE(mail_.LogOn(kAnnMail, true)); }
    void TearDown() override { mail_.LogOff(); }

    // googletest builds a new fixture for each test, so the mail set up for one test is not shared
    // with the next.
    RemoteMail mail_;
};

TEST_F(RemoteUserDialog, OpensWithTheStatementAndAddUserFollowsTheName) {
    // The steps are queued first and run while DoModal blocks below. They take the name edit from
    // empty to "Ca" and back to empty, to show that the Add button and the default button follow
    // the text both ways.
    script::ExpectDialog(IDD_REMOTE_USER)
        .Inspect("as opened",
                 [](HWND dialog) {
                     char caption[64] = {};
                     GetWindowText(dialog, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Remote User");
                     EXPECT_EQ(ItemText(dialog, IDC_REMOTE_STATEMENT), kDefaultStatement);
                     EXPECT_FALSE(Enabled(dialog, IDC_REMOTE_ADD));
                     EXPECT_FALSE(Enabled(dialog, IDC_REMOTE_REMOVE));
                     // With no name to add, Enter must close the dialog, so the default is
                     // IDCANCEL until something is typed.
                     EXPECT_EQ(DefaultButton(dialog), IDCANCEL);
                 })
        .Click(IDC_HELP_BUTTON)
        .Type(IDC_REMOTE_NAME, "Ca")
        .Inspect("a name typed", [](HWND dialog) {
            EXPECT_TRUE(Enabled(dialog, IDC_REMOTE_ADD));
            EXPECT_EQ(DefaultButton(dialog), IDC_REMOTE_ADD);
        })
        .Then(SetText(IDC_REMOTE_NAME, ""))
        .Inspect("the name emptied", [](HWND dialog) {
            EXPECT_FALSE(Enabled(dialog, IDC_REMOTE_ADD));
            EXPECT_EQ(DefaultButton(dialog), IDCANCEL);
        })
        .Key(VK_RETURN);
    // Drops earlier events, so that the two help calls counted below belong to this run of the
    // dialog.
    layer::ClearRecording();
    CRemoteUserDlg dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Enter on the default Close ends it";
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(dialog.Entries().GetSize(), 0);
    const auto help = layer::RecordedOf("help");
    // This check is fatal because the lines after it index both elements.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].caption, "CORVAN50.HLP");
    EXPECT_EQ(help[0].flags, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(help[0].value, 6080);
    EXPECT_EQ(help[1].flags, static_cast<UINT>(HELP_QUIT)) << "closing the dialog ends its help";
}

TEST_F(RemoteUserDialog, AddUserTakesANameOfNoOneOneUserOrSeveral) {
    // Three outcomes in one run. "Zed" finds nobody and stays in the edit, so SetText replaces it.
    // "Carol Cole" is added under the default statement. The statement is then changed, "car"
    // brings up the pick list where Carla is chosen, and "carol" adds Carol again. The last two
    // entries carry the new statement and the first keeps the old one.
    script::ExpectDialog(IDD_REMOTE_USER)
        .Type(IDC_REMOTE_NAME, "Zed")
        .Click(IDC_REMOTE_ADD)
        .Inspect("nobody is added and the name stays", [](HWND dialog) {
            EXPECT_TRUE(Lines(dialog).empty());
            EXPECT_EQ(ItemText(dialog, IDC_REMOTE_NAME), "Zed");
        })
        .Then(SetText(IDC_REMOTE_NAME, "Carol Cole"))
        .Click(IDC_REMOTE_ADD)
        .Inspect("one user", [](HWND dialog) {
            EXPECT_EQ(Lines(dialog), Strings{"Carol Cole"});
            EXPECT_EQ(ItemText(dialog, IDC_REMOTE_NAME), "") << "the name edit is emptied";
        })
        .Then(SetText(IDC_REMOTE_STATEMENT, "Bring the plan."))
        .Type(IDC_REMOTE_NAME, "car")
        .Click(IDC_REMOTE_ADD)
        .Type(IDC_REMOTE_NAME, "carol")
        .Click(IDC_REMOTE_ADD)
        .Inspect("sorted, the same person twice", [](HWND dialog) {
            // Carla was added second but sorts first, and a repeated name gets a second line
            // instead of being merged.
            EXPECT_EQ(Lines(dialog), (Strings{"Carla Cruz", "Carol Cole", "Carol Cole"}));
        })
        .Click(IDCANCEL);
    script::ExpectBox(
        "'Zed' could not be found.  Enter a different name or use the 'Address...' button to browse and select names "
        "from the address book.")
        .Then(script::Answer(IDOK));
    script::ExpectDialog(mapi::kPickListDialog)
        .Then(script::SelectItemText(mapi::kPickList, "Carla Cruz <carla>"))
        .Click(IDOK);

    layer::ClearRecording();
    CRemoteUserDlg dialog(nullptr);
    dialog.DoModal();
    EXPECT_SCRIPT_DONE();
    const std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    // One box means that the other three names raised no message.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Corvan");
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(layer::RecordedOf("beep").size(), 1u);
    // The second "Carol Cole" comes after the first, each entry with its own line.
    EXPECT_EQ(EntriesOf(dialog), (std::vector<Entry>{{"Carla Cruz", "carla", 0, "Bring the plan."},
                                                     {"Carol Cole", "carol", 0, kDefaultStatement},
                                                     {"Carol Cole", "carol", 0, "Bring the plan."}}));
}

TEST_F(RemoteUserDialog, AddressAddsEveryNameChosenInTheAddressBook) {
    // The address book is opened twice, and the two expectations below are used in the order they
    // were queued: the first book ends with OK, the second with Cancel. Carol is moved to the To
    // list in the second book, yet must not reach the dialog.
    script::ExpectDialog(IDD_REMOTE_USER)
        .Click(IDC_REMOTE_ADDRESS_BOOK)
        .Click(IDC_REMOTE_ADDRESS_BOOK)
        .Inspect("the chosen names, the cancelled book added none",
                 [](HWND dialog) { EXPECT_EQ(Lines(dialog), (Strings{"Ann Lee", "Dana Dunn"})); })
        .Click(IDCANCEL);
    script::ExpectDialog(mapi::kAddressBookDialog)
        .Inspect("one field, To",
                 [](HWND book) {
                     EXPECT_TRUE(IsWindowVisible(GetDlgItem(book, mapi::kToList)));
                     EXPECT_FALSE(IsWindowVisible(GetDlgItem(book, mapi::kCcList)));
                 })
        .Then(script::SelectItemText(mapi::kAddressList, "Dana Dunn <dana>"))
        .Click(mapi::kAddTo)
        .Then(script::SelectItemText(mapi::kAddressList, "Ann Lee <ann>"))
        .Click(mapi::kAddTo)
        .Click(IDOK);
    script::ExpectDialog(mapi::kAddressBookDialog)
        .Then(script::SelectItemText(mapi::kAddressList, "Carol Cole <carol>"))
        .Click(mapi::kAddTo)
        .Click(IDCANCEL);
    CRemoteUserDlg dialog(nullptr);
    dialog.DoModal();
    EXPECT_SCRIPT_DONE();
    // Dana was chosen before Ann, so this order shows that the entries moved along with the sorted
    // lines.
    EXPECT_EQ(EntriesOf(dialog), (std::vector<Entry>{{"Ann Lee", "ann", 0, kDefaultStatement},
                                                     {"Dana Dunn", "dana", 0, kDefaultStatement}}));
}

TEST_F(RemoteUserDialog, RemoveTakesTheSelectedLineAndItsEntry) {
    script::ExpectDialog(IDD_REMOTE_USER)
        .Click(IDC_REMOTE_ADDRESS_BOOK)
        .Then(script::Do("Remove without a selection",
                         [](const script::ModalInfo& modal) {
                             HWND remove = GetDlgItem(modal.window, IDC_REMOTE_REMOVE);
                             // Sends the command straight to the dialog, so its handler runs
                             // whatever the state of the button. The id travels in wParam, and the
                             // window and notification code are packed into lParam. With nothing
                             // selected, the three lines must remain.
                             SendMessage(modal.window, WM_COMMAND, IDC_REMOTE_REMOVE,
                                         MAKELPARAM(HandleWord(remove), BN_CLICKED));
                             return Lines(modal.window).size() == 3 ? std::string() : std::string("a line went");
                         }))
        .Then(script::SelectItemText(IDC_REMOTE_ADDED, "Carol Cole"))
        .Inspect("a selection", [](HWND dialog) { EXPECT_TRUE(Enabled(dialog, IDC_REMOTE_REMOVE)); })
        .Click(IDC_REMOTE_REMOVE)
        .Inspect("the line after it is selected", [](HWND dialog) {
            EXPECT_EQ(Lines(dialog), (Strings{"Ann Lee", "Dana Dunn"}));
            // The lines were Ann, Carol, Dana. Taking out Carol at index 1 moves Dana up to index
            // 1, and the selection stays at that index.
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_REMOTE_ADDED, LB_GETCURSEL, 0, 0), 1);
            EXPECT_TRUE(Enabled(dialog, IDC_REMOTE_REMOVE));
        })
        .Click(IDC_REMOTE_REMOVE)
        .Inspect("no line after the last", [](HWND dialog) {
            EXPECT_EQ(Lines(dialog), Strings{"Ann Lee"});
            // Dana at index 1 was the last line. Nothing follows her, so the selection is lost
            // instead of moving back to Ann, and Remove is disabled with it.
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_REMOTE_ADDED, LB_GETCURSEL, 0, 0), LB_ERR);
            EXPECT_FALSE(Enabled(dialog, IDC_REMOTE_REMOVE));
        })
        .Click(IDCANCEL);
    script::ExpectDialog(mapi::kAddressBookDialog)
        .Then(script::SelectItemText(mapi::kAddressList, "Dana Dunn <dana>"))
        .Click(mapi::kAddTo)
        .Then(script::SelectItemText(mapi::kAddressList, "Carol Cole <carol>"))
        .Click(mapi::kAddTo)
        .Then(script::SelectItemText(mapi::kAddressList, "Ann Lee <ann>"))
        .Click(mapi::kAddTo)
        .Click(IDOK);
    CRemoteUserDlg dialog(nullptr);
    dialog.DoModal();
    EXPECT_SCRIPT_DONE();
    // The entry left belongs to the line left. Had Remove used the order of adding, Dana, Carol,
    // Ann, a different entry would have gone.
    EXPECT_EQ(EntriesOf(dialog), (std::vector<Entry>{{"Ann Lee", "ann", 0, kDefaultStatement}}));
}

}  // namespace
