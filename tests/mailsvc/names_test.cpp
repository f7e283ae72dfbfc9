// CHECKNAME, ADDRESSBOOK and DISPOSERECIPIENT over Simple MAPI, with its pick list and address book
// worked by the scripted user.
#include <gtest/gtest.h>

#include "email_fixture.h"
#include "mail/mapi_dialogs.h"
#include "mailsvc/email_ids.h"
#include "recording_service.h"
#include "script_checks.h"

namespace {

namespace script = layer::script;
namespace d = mail::dialogs;

class Names : public EmailTest {
protected:
    void SetUp() override {
        EmailTest::SetUp();
        ASSERT_EQ(office().AddUser("bert", "Bert Bloom", "bert-Pass3"), mail::Status::ok);
        SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
        ASSERT_EQ(LOGINSERVICES(), 1);
    }
    void TearDown() override {
        LOGOUTSERVICES();
        EmailTest::TearDown();
    }
    RecordingService recording;
};

struct NameCase {
    const char* name;
    const char* typed;
    std::function<void()> script;  // what the person does in the pick list, when it comes up
    SHORT result;
    const char* resolvedName;
    const char* resolvedAddress;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class CheckName : public Names, public testing::WithParamInterface<NameCase> {};

TEST_P(CheckName, ResolvesOrFails) {
    const NameCase& c = GetParam();
    if (c.script) c.script();
    MapiRecipDesc* entry = nullptr;
    EXPECT_EQ(CHECKNAME(c.typed, HWND(), &entry), c.result);
    EXPECT_SCRIPT_DONE();
    if (c.result < 0) {
        EXPECT_EQ(entry, nullptr) << "nothing is written after a failure";
        return;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->lpszName, c.resolvedName);
    EXPECT_STREQ(entry->lpszAddress, c.resolvedAddress);
    EXPECT_TRUE(DISPOSERECIPIENT(c.result, entry, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Matches, CheckName,
    testing::Values(
        NameCase{"None", "nobody", nullptr, -1, nullptr, nullptr},
        NameCase{"Empty", "", nullptr, -1, nullptr, nullptr},
        NameCase{"One", "ben", nullptr, kMapiServiceId, "Ben Brooks", "ben"},
        NameCase{"OneByDisplayNameInAnyCase", "BEN BROOKS", nullptr, kMapiServiceId, "Ben Brooks", "ben"},
        NameCase{"SeveralPickedFromTheList", "be",
                 [] {
                     script::ExpectDialog(d::kPickListDialog)
                         .Inspect("both matches",
                                  [](HWND dialog) {
                                      EXPECT_EQ(SendDlgItemMessage(dialog, d::kPickList, LB_GETCOUNT, 0, 0), 2);
                                  })
                         .Then(script::SelectItemText(d::kPickList, "Bert Bloom <bert>"))
                         .Click(IDOK);
                 },
                 kMapiServiceId, "Bert Bloom", "bert"},
        NameCase{"SeveralPickListCancelled", "be", [] { script::ExpectDialog(d::kPickListDialog).Click(IDCANCEL); },
                 -1, nullptr, nullptr}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST_F(Names, WithTwoServicesTheUserChoosesEachTimeAndCancellingGivesMinusTwo) {
    recording.names = {"Zed"};
    RegisterService(&recording);
    script::ExpectDialog(IDD_SELECT_SERVICE).Then(script::SelectItem(IDC_SERVICE_LIST, 1)).Click(IDOK);
    script::ExpectDialog(IDD_SELECT_SERVICE).Click(IDCANCEL);
    MapiRecipDesc* entry = nullptr;
    EXPECT_EQ(CHECKNAME("zed", HWND(), &entry), kVimServiceId);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->lpszName, "Zed");
    EXPECT_TRUE(DISPOSERECIPIENT(kVimServiceId, entry, 1));
    MapiRecipDesc* none = nullptr;
    EXPECT_EQ(CHECKNAME("zed", HWND(), &none), -2);
    EXPECT_EQ(none, nullptr);
    EXPECT_SCRIPT_DONE();
    // The choice of service cancelled in the address book gives FALSE.
    script::ExpectDialog(IDD_SELECT_SERVICE).Click(IDCANCEL);
    SHORT serviceId = -1;
    ULONG count = 7;
    MapiRecipDesc* chosen = nullptr;
    EXPECT_FALSE(ADDRESSBOOK(HWND(), &serviceId, nullptr, 2, &count, &chosen));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(serviceId, -1);
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(recording.addressBookCalls, 0);
}

TEST_F(Names, NothingLoggedOnResolvesNothing) {
    LOGOUTSERVICES();
    MapiRecipDesc* entry = nullptr;
    EXPECT_EQ(CHECKNAME("ben", HWND(), &entry), -1);
    SHORT serviceId = -1;
    ULONG count = 0;
    EXPECT_FALSE(ADDRESSBOOK(HWND(), &serviceId, nullptr, 2, &count, &entry));
    ASSERT_EQ(LOGINSERVICES(), 1);
}

TEST_F(Names, TheAddressBookGivesTheToEntriesThenTheCcEntries) {
    script::ExpectDialog(d::kAddressBookDialog)
        .Inspect("the caption and every user",
                 [](HWND dialog) {
                     char caption[64] = {};
                     GetWindowText(dialog, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Pick");
                     EXPECT_EQ(SendDlgItemMessage(dialog, d::kAddressList, LB_GETCOUNT, 0, 0), 3);
                 })
        .Then(script::SelectItemText(d::kAddressList, "Bert Bloom <bert>"))
        .Click(d::kAddCc)
        .Then(script::SelectItemText(d::kAddressList, "Ben Brooks <ben>"))
        .Click(d::kAddTo)
        .Then(script::SelectItemText(d::kAddressList, "Anna Adams <anna>"))
        .Click(d::kAddTo)
        .Click(IDOK);
    SHORT serviceId = -1;
    ULONG count = 0;
    MapiRecipDesc* chosen = nullptr;
    ASSERT_TRUE(ADDRESSBOOK(HWND(), &serviceId, "Pick", 2, &count, &chosen));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(serviceId, kMapiServiceId);
    ASSERT_EQ(count, 3u);
    std::vector<std::tuple<ULONG, std::string, std::string>> entries;
    for (ULONG i = 0; i < count; ++i) {
        entries.emplace_back(chosen[i].ulRecipClass, chosen[i].lpszName, chosen[i].lpszAddress);
    }
    EXPECT_EQ(entries, (std::vector<std::tuple<ULONG, std::string, std::string>>{{MAPI_TO, "Ben Brooks", "ben"},
                                                                                 {MAPI_TO, "Anna Adams", "anna"},
                                                                                 {MAPI_CC, "Bert Bloom", "bert"}}));
    EXPECT_TRUE(DISPOSERECIPIENT(serviceId, chosen, count));
    // Cancelled: FALSE, nothing handed out.
    script::ExpectDialog(d::kAddressBookDialog).Click(IDCANCEL);
    EXPECT_FALSE(ADDRESSBOOK(HWND(), &serviceId, nullptr, 1, &count, &chosen));
    EXPECT_SCRIPT_DONE();
}

TEST_F(Names, ANamedServiceIsAskedEvenWhenNotLoggedOn) {
    recording.names = {"Zed", "Yan"};
    recording.SetLoggedOn(false);
    RegisterService(&recording);
    SHORT serviceId = kVimServiceId;
    ULONG count = 0;
    MapiRecipDesc* chosen = nullptr;
    EXPECT_FALSE(ADDRESSBOOK(HWND(), &serviceId, nullptr, 2, &count, &chosen));
    EXPECT_EQ(recording.addressBookCalls, 1);
    EXPECT_EQ(serviceId, kVimServiceId);
    EXPECT_SCRIPT_DONE();
}

TEST_F(Names, DisposingToNoServiceFreesNothing) {
    MapiRecipDesc* entry = nullptr;
    ASSERT_EQ(CHECKNAME("ben", HWND(), &entry), kMapiServiceId);
    for (SHORT id : {SHORT(-2), SHORT(-1), SHORT(2), kVimServiceId}) EXPECT_FALSE(DISPOSERECIPIENT(id, entry, 1));
    EXPECT_TRUE(DISPOSERECIPIENT(kMapiServiceId, entry, 1));
    EXPECT_FALSE(DISPOSERECIPIENT(kMapiServiceId, entry, 1)) << "an entry goes back once";
}

}  // namespace
