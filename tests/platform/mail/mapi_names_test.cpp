// MAPIResolveName with its pick list, and the address book of MAPIAddress, driven by the scripted user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mapi_dialogs.h"
#include "mail_fixture.h"
#include "script_checks.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

namespace script = layer::script;
namespace d = mail::dialogs;

class MapiNames : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        mapi_ = LoadMapi();
        alice_ = LogOn(mapi_, kAlice);
    }

    // The address the name resolves to, or "" when the call fails (its result in *result).
    std::string Resolve(const char* name, FLAGS flags, ULONG* result) {
        lpMapiRecipDesc entry = nullptr;
        *result = mapi_.ResolveName(alice_, 0, const_cast<LPSTR>(name), flags, 0, &entry);
        if (*result != SUCCESS_SUCCESS) {
            EXPECT_EQ(entry, nullptr);
            return "";
        }
        EXPECT_EQ(entry->ulRecipClass, MAPI_TO);
        EXPECT_EQ(entry->ulEIDSize, 0u);
        std::string found = std::string(entry->lpszAddress) + " / " + entry->lpszName;
        EXPECT_EQ(mapi_.FreeBuffer(entry), SUCCESS_SUCCESS);
        return found;
    }

    // The entries a closed address book gives, as "class:address".
    std::vector<std::string> Entries(ULONG count, lpMapiRecipDesc entries) {
        std::vector<std::string> texts;
        for (ULONG i = 0; i < count; ++i) {
            texts.push_back(std::to_string(entries[i].ulRecipClass) + ":" + entries[i].lpszAddress);
        }
        EXPECT_EQ(mapi_.FreeBuffer(entries), SUCCESS_SUCCESS);
        return texts;
    }

    MapiEntryPoints mapi_;
    LHANDLE alice_ = 0;
};

TEST_F(MapiNames, ResolveNameFollowsTheRule) {
    struct Case {
        const char* name;
        ULONG result;
        const char* found;
    } cases[] = {
        {"bob", SUCCESS_SUCCESS, "bob / Bob Baker"},              // exact mailbox, though "bobby" begins so
        {"BOB BAKER", SUCCESS_SUCCESS, "bob / Bob Baker"},        // exact display name, other case
        {"Bobby", SUCCESS_SUCCESS, "bobby / Bobby Brown"},
        {"car", SUCCESS_SUCCESS, "carol / Carol Cole"},           // one prefix match
        {"Alice A", SUCCESS_SUCCESS, "alice / Alice Archer"},
        {"bo", MAPI_E_AMBIGUOUS_RECIPIENT, ""},                   // two prefixes, no pick list allowed
        {"b", MAPI_E_AMBIGUOUS_RECIPIENT, ""},
        {"zed", MAPI_E_UNKNOWN_RECIPIENT, ""},
        {"", MAPI_E_UNKNOWN_RECIPIENT, ""},
        {nullptr, MAPI_E_UNKNOWN_RECIPIENT, ""},
    };
    for (const Case& c : cases) {
        ULONG result = 0;
        EXPECT_EQ(Resolve(c.name, 0, &result), c.found) << (c.name ? c.name : "null");
        EXPECT_EQ(result, c.result) << (c.name ? c.name : "null");
    }
    EXPECT_SCRIPT_DONE();  // no dialog without MAPI_DIALOG
}

TEST_F(MapiNames, SeveralMatchesGiveAPickListWithTheDialogFlag) {
    struct Case {
        int pick;       // list line, or -1 for none
        int button;
        ULONG result;
        const char* found;
    } cases[] = {
        {1, IDOK, SUCCESS_SUCCESS, "bobby / Bobby Brown"},
        {0, IDOK, SUCCESS_SUCCESS, "bob / Bob Baker"},
        {0, IDCANCEL, MAPI_E_USER_ABORT, ""},
        {-1, IDOK, MAPI_E_USER_ABORT, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        script::Expectation& pickList = script::ExpectDialog(d::kPickListDialog).Inspect("lines", [&](HWND dialog) {
            LRESULT count = SendDlgItemMessage(dialog, d::kPickList, LB_GETCOUNT, 0, 0);
            for (LRESULT i = 0; i < count; ++i) {
                char line[128] = {};
                SendDlgItemMessage(dialog, d::kPickList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
                lines.emplace_back(line);
            }
        });
        if (c.pick >= 0) pickList.Then(script::SelectItem(d::kPickList, c.pick));
        pickList.Click(c.button);
        ULONG result = 0;
        EXPECT_EQ(Resolve("bo", MAPI_DIALOG, &result), c.found);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(lines, (std::vector<std::string>{"Bob Baker <bob>", "Bobby Brown <bobby>"}));
        EXPECT_SCRIPT_DONE();
    }
    // One match needs no pick list, even with the flag.
    ULONG result = 0;
    EXPECT_EQ(Resolve("carol", MAPI_DIALOG, &result), "carol / Carol Cole");
    EXPECT_EQ(Resolve("nobody", MAPI_DIALOG, &result), "");
    EXPECT_EQ(result, MAPI_E_UNKNOWN_RECIPIENT);
    EXPECT_SCRIPT_DONE();
}

TEST_F(MapiNames, AddressBookGivesToAndCcEntries) {
    script::ExpectDialog(d::kAddressBookDialog)
        .Then(script::SelectItem(d::kAddressList, 1))
        .Click(d::kAddTo)
        .Then(script::SelectItem(d::kAddressList, 3))
        .Click(d::kAddCc)
        .Then(script::SelectItem(d::kAddressList, 0))
        .Click(d::kAddTo)
        .Click(d::kAddTo)  // the same user twice is listed once
        .Click(IDOK);
    ULONG count = 99;
    lpMapiRecipDesc entries = nullptr;
    ASSERT_EQ(mapi_.Address(alice_, 0, const_cast<LPSTR>("Choose"), 2, nullptr, 0, nullptr, 0, 0, &count, &entries),
              SUCCESS_SUCCESS);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Entries(count, entries), (std::vector<std::string>{"1:bob", "1:alice", "2:carol"}));
}

TEST_F(MapiNames, AddressBookEditFieldsDecideWhatCanBeChosen) {
    struct Case {
        ULONG editFields;
        bool toShown;
        bool ccShown;
        std::vector<std::string> entries;
    } cases[] = {
        {0, false, false, {}},
        {1, true, false, {"1:bob"}},
        {2, true, true, {"1:bob", "2:carol"}},
    };
    for (const Case& c : cases) {
        bool toShown = false;
        bool ccShown = false;
        std::string caption;
        script::ExpectDialog(d::kAddressBookDialog)
            .Inspect("shown", [&](HWND dialog) {
                toShown = IsWindowVisible(GetDlgItem(dialog, d::kToList));
                ccShown = IsWindowVisible(GetDlgItem(dialog, d::kCcList));
                char text[64] = {};
                GetWindowText(dialog, text, sizeof text);
                caption = text;
            })
            .Then(script::SelectItem(d::kAddressList, 1))
            .Click(d::kAddTo)
            .Then(script::SelectItem(d::kAddressList, 3))
            .Click(d::kAddCc)
            .Click(IDOK);
        ULONG count = 99;
        lpMapiRecipDesc entries = nullptr;
        ASSERT_EQ(mapi_.Address(alice_, 0, nullptr, c.editFields, nullptr, 0, nullptr, 0, 0, &count, &entries),
                  SUCCESS_SUCCESS);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(toShown, c.toShown) << c.editFields;
        EXPECT_EQ(ccShown, c.ccShown) << c.editFields;
        EXPECT_EQ(caption, "Address Book");
        EXPECT_EQ(count, c.entries.size());
        if (c.entries.empty()) {
            EXPECT_EQ(entries, nullptr);
        } else {
            EXPECT_EQ(Entries(count, entries), c.entries) << c.editFields;
        }
    }
}

TEST_F(MapiNames, AddressBookStartsFromTheGivenEntriesAndCancelAborts) {
    MapiRecipDesc given[] = {{0, MAPI_TO, nullptr, const_cast<LPSTR>("CAROL"), 0, nullptr},
                             {0, MAPI_CC, nullptr, const_cast<LPSTR>("bobby"), 0, nullptr}};
    std::string caption;
    script::ExpectDialog(d::kAddressBookDialog)
        .Inspect("caption", [&](HWND dialog) {
            char text[64] = {};
            GetWindowText(dialog, text, sizeof text);
            caption = text;
        })
        .Then(script::SelectItem(d::kToList, 0))
        .Click(d::kRemove)
        .Click(IDOK);
    ULONG count = 0;
    lpMapiRecipDesc entries = nullptr;
    ASSERT_EQ(mapi_.Address(alice_, 0, const_cast<LPSTR>("Send To"), 2, nullptr, 2, given, 0, 0, &count, &entries),
              SUCCESS_SUCCESS);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(caption, "Send To");
    EXPECT_EQ(Entries(count, entries), std::vector<std::string>{"2:bobby"});

    script::ExpectDialog(d::kAddressBookDialog).Then(script::SelectItem(d::kAddressList, 1)).Click(d::kAddTo).Click(IDCANCEL);
    count = 99;
    EXPECT_EQ(mapi_.Address(alice_, 0, nullptr, 2, nullptr, 0, nullptr, 0, 0, &count, &entries), MAPI_E_USER_ABORT);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(entries, nullptr);
    EXPECT_EQ(mapi_.Address(alice_, 0, nullptr, 3, nullptr, 0, nullptr, 0, 0, &count, &entries),
              MAPI_E_INVALID_EDITFIELDS);
}

}  // namespace
