// cc:Mail's Directory as the VIM service's address book, on each of its three templates.
#include <gtest/gtest.h>

#include "mail/address_lists.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/vim_address_book_cursor.h"
#include "vim_fixture.h"

namespace {

namespace script = layer::script;

// These tests open the address book of the VIM service through ShowAddressBook, work its dialog by
// script and check the recipient records handed back. The fixture fills the office first and then
// logs on as Ben, because the private list shown is his. The number of edit fields selects the
// template: 1 gives a To list, 2 gives To and CC, and the other values tried give a listing for
// browsing only. Records that come back belong to the caller until they are passed to
// FreeRecipients.
class VimDirectory : public VimServiceTest {
protected:
    // The base class sets up the office that the users are added to, so it goes first. A failed
    // ASSERT here makes the framework skip the test body, though TearDown still runs.
    void SetUp() override {
        VimServiceTest::SetUp();
        for (const MailUser& user : {MailUser{"abe", "Abe Archer", "abe-Pass9"}, MailUser{"dora", "Dora Dean", "dora-Pass5"}}) {
            ASSERT_EQ(vimOffice().AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
        }
        mail::AddressLists lists(vimOffice());
        ASSERT_EQ(lists.Add("", "dora"), mail::Status::ok);
        ASSERT_EQ(lists.Add("ben", "abe"), mail::Status::ok);
        ASSERT_TRUE(LogOnVim(kVimBen));
    }
    // The log-out comes before the base class takes its part of the setup down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        LOGOUTSERVICES();
        VimServiceTest::TearDown();
    }
};

std::vector<std::string> ListTexts(HWND dialog, int id) {
    std::vector<std::string> texts;
    const LRESULT count = SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The message carries no buffer size, so 256 bytes must hold the longest name. The buffer
        // is cleared on each round, so a failed read gives an empty string and not the previous
        // name.
        char text[256] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

script::Action Lists(int id, std::vector<std::string> wanted) {
    // The id and the wanted texts are captured by copy, because the action runs only when the
    // dialog is open, long after this call has returned.
    return script::Inspect("list " + std::to_string(id), [=](HWND dialog) { EXPECT_EQ(ListTexts(dialog, id), wanted); });
}

// This is the order in which the users were added, not the alphabet: the two of the base fixture,
// then Abe and Dora. The scripts select by these positions, so 0 is Ben, 1 Carl, 2 Abe and 3 Dora.
const std::vector<std::string> kDirectory{"Ben Brooks", "Carl Cooper", "Abe Archer", "Dora Dean"};

// Each record becomes one line of class, name and address, such as "1 Dora Dean <dora>", so that a
// single comparison covers all three along with the order.
std::vector<std::string> Entries(DWORD count, const MapiRecipDesc* entries) {
    std::vector<std::string> shown;
    for (DWORD i = 0; i < count; ++i) {
        shown.push_back(std::to_string(entries[i].ulRecipClass) + " " + entries[i].lpszName + " <" +
                        entries[i].lpszAddress + ">");
    }
    return shown;
}

struct BrowseCase {
    const char* name;
    DWORD editFields;
    friend void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }
};

class VimDirectoryBrowse : public VimDirectory, public testing::WithParamInterface<BrowseCase> {};

TEST_P(VimDirectoryBrowse, BrowsingOnlyHasNoListsAndOkHandsBackNothing) {
    script::ExpectDialog(IDD_VIM_DIRECTORY)
        .Inspect("no To or CC list",
                 [](HWND dialog) {
                     EXPECT_FALSE(GetDlgItem(dialog, IDC_TO_LIST));
                     EXPECT_FALSE(GetDlgItem(dialog, IDC_CC_LIST));
                     EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_VIEW_DIRECTORY), BST_CHECKED);
                 })
        .Then(Lists(IDC_DIRECTORY_LISTING, kDirectory))
        .Then(script::DoubleClickItem(IDC_DIRECTORY_LISTING, 1))
        .Click(IDOK);
    // The pointer starts at a local record and the count at 99, so the checks can tell what was
    // written: the count becomes 0 and the pointer stays, which leaves the caller nothing to free.
    MapiRecipDesc untouched{};
    MapiRecipDesc* entries = &untouched;
    DWORD count = 99;
    EXPECT_TRUE(theVimService.ShowAddressBook(HWND(), nullptr, GetParam().editFields, nullptr, &count, &entries));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(entries, &untouched);
}

// 65537 is 0x10001, whose low word alone would be 1 and ask for the To template. It still opens
// the browsing form, so the high word is not ignored.
INSTANTIATE_TEST_SUITE_P(Forms, VimDirectoryBrowse,
                         testing::Values(BrowseCase{"NoEditFields", 0}, BrowseCase{"HighWordSet", 65537},
                                         BrowseCase{"ThreeEditFields", 3}),
                         [](const testing::TestParamInfo<BrowseCase>& info) { return info.param.name; });

TEST_F(VimDirectory, SeveralChosenTogetherArriveInReverseAndOkGivesTheToList) {
    // Rows 0, 1 and 3 are Ben, Carl and Dora, and they land in the To list as Dora, Carl, Ben.
    // Removing row 1 takes out Carl, and the removal also clears the selection, so the second
    // click on Remove changes nothing. The double click on row 2 then appends Abe.
    script::ExpectDialog(IDD_VIM_DIRECTORY_TO)
        .Inspect("the caption and no CC list",
                 [](HWND dialog) {
                     char caption[64] = {};
                     GetWindowText(dialog, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Choose Recipients");
                     EXPECT_FALSE(GetDlgItem(dialog, IDC_CC_LIST));
                 })
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 0))
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 1, script::kControl))
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 3, script::kControl))
        .Click(IDC_ADD_TO)
        .Then(Lists(IDC_TO_LIST, {"Dora Dean", "Carl Cooper", "Ben Brooks"}))
        .Then(script::SelectItem(IDC_TO_LIST, 1))
        .Click(IDC_REMOVE_TO)
        .Then(Lists(IDC_TO_LIST, {"Dora Dean", "Ben Brooks"}))
        .Click(IDC_REMOVE_TO)  // nothing selected: nothing happens
        .Then(Lists(IDC_TO_LIST, {"Dora Dean", "Ben Brooks"}))
        .Then(script::DoubleClickItem(IDC_DIRECTORY_LISTING, 2))
        .Click(IDOK);
    MapiRecipDesc* entries = nullptr;
    DWORD count = 0;
    ASSERT_TRUE(theVimService.ShowAddressBook(HWND(), "Choose Recipients", 1, nullptr, &count, &entries));
    EXPECT_SCRIPT_DONE();
    // The records follow the order of the To list, and all have class 1, To.
    EXPECT_EQ(Entries(count, entries), (std::vector<std::string>{"1 Dora Dean <dora>", "1 Ben Brooks <ben>",
                                                                 "1 Abe Archer <abe>"}));
    EXPECT_TRUE(theVimService.FreeRecipients(entries, count));
}

TEST_F(VimDirectory, ANameAlreadyListedIsRefusedAndOneDifferingInCaseIsAdded) {
    // No two directory names differ only in case, so the script puts such an entry into the list
    // box itself. It carries a VimAddressEntry as item data, from which OK takes the name and
    // address of the record.
    const script::Action caseTwin = script::Do("a To entry differing in case", [](const script::ModalInfo& modal) {
        const LRESULT index = SendDlgItemMessage(modal.window, IDC_TO_LIST, LB_ADDSTRING, 0,
                                                 reinterpret_cast<LPARAM>("carl cooper"));
        // The index comes from the reply to LB_ADDSTRING, since a sorted list box may insert the
        // row anywhere.
        SendDlgItemMessage(modal.window, IDC_TO_LIST, LB_SETITEMDATA, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(new VimAddressEntry{"carl cooper", "carl"}));
        return std::string();
    });
    // Dora stays selected after she is added to CC, so the click on Add To tries her again and is
    // refused: the check for duplicates covers both lists. It respects case, so "Carl Cooper" is
    // accepted beside "carl cooper".
    script::ExpectDialog(IDD_VIM_DIRECTORY_TO_CC)
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 3))
        .Click(IDC_ADD_CC)
        .Click(IDC_ADD_TO)  // Dora is on the CC list already
        .Then(caseTwin)
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 1))
        .Click(IDC_ADD_TO)
        .Then(Lists(IDC_TO_LIST, {"carl cooper", "Carl Cooper"}))
        .Then(Lists(IDC_CC_LIST, {"Dora Dean"}))
        .Click(IDOK);
    // This box opens while the directory dialog is still up, which is why it is queued after the
    // dialog's whole script.
    script::ExpectBox("The addressee \"Dora Dean\" is already listed in the To: or Cc: listing.")
        .Then(script::Answer(IDOK))
        .caption = "Name Exists";
    MapiRecipDesc* entries = nullptr;
    DWORD count = 0;
    ASSERT_TRUE(theVimService.ShowAddressBook(HWND(), nullptr, 2, nullptr, &count, &entries));
    EXPECT_SCRIPT_DONE();
    // All To entries come before the CC entries, although Dora was chosen first.
    EXPECT_EQ(Entries(count, entries), (std::vector<std::string>{"1 carl cooper <carl>", "1 Carl Cooper <carl>",
                                                                 "2 Dora Dean <dora>"}));
    EXPECT_TRUE(theVimService.FreeRecipients(entries, count));
}

TEST_F(VimDirectory, TheViewsRefillTheListingAndTheChosenStay) {
    // Changing the view refills only the listing. Carl is chosen from the directory and Dora from
    // the public lists, and both are still in their lists after two more changes of view.
    script::ExpectDialog(IDD_VIM_DIRECTORY_TO_CC)
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 1))
        .Click(IDC_ADD_TO)
        .Click(IDC_VIEW_PUBLIC_LISTS)
        .Then(Lists(IDC_DIRECTORY_LISTING, {"Dora Dean"}))
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 0))
        .Click(IDC_ADD_CC)
        .Click(IDC_VIEW_PRIVATE_LISTS)
        .Then(Lists(IDC_DIRECTORY_LISTING, {"Abe Archer"}))
        .Click(IDC_VIEW_DIRECTORY)
        .Then(Lists(IDC_DIRECTORY_LISTING, kDirectory))
        .Then(Lists(IDC_TO_LIST, {"Carl Cooper"}))
        .Then(Lists(IDC_CC_LIST, {"Dora Dean"}))
        .Click(IDC_DIALOG_HELP)
        .Click(IDCANCEL);
    MapiRecipDesc* entries = nullptr;
    // 77 is a marker that shows whether Cancel writes to the count.
    DWORD count = 77;
    EXPECT_FALSE(theVimService.ShowAddressBook(HWND(), nullptr, 2, nullptr, &count, &entries));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(count, 77u) << "Cancel writes nothing";
    EXPECT_EQ(entries, nullptr);
    std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].value, 2050);
    // Help is closed along with the dialog, even when that is left by Cancel.
    EXPECT_EQ(help[1].flags, HELP_QUIT);
}

TEST_F(VimDirectory, TheCursorReadsABookEntryByEntry) {
    // The cursor reads one book, chosen by name. Restart gives the first entry and NextEntry the
    // following ones; as the private book holds only Abe, the first step already gives null, and
    // so does every further one tried.
    CVimAddressBookCursor cursor(VIM_PRIVATE, &theVimService);
    VimAddressEntry* first = cursor.Restart();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Abe Archer");
    EXPECT_EQ(first->address, "abe");
    EXPECT_EQ(cursor.NextEntry(), nullptr);
    EXPECT_EQ(cursor.NextEntry(), nullptr);
    ASSERT_NE(cursor.Restart(), nullptr) << "a restart reads from the start again";
    // A book name that the service does not know gives no entries, and neither does a cursor
    // without a service; both answer null from Restart.
    CVimAddressBookCursor nowhere("VIM_ELSEWHERE", &theVimService);
    EXPECT_EQ(nowhere.Restart(), nullptr);
    CVimAddressBookCursor none("", nullptr);
    EXPECT_EQ(none.Restart(), nullptr);
}

}  // namespace
