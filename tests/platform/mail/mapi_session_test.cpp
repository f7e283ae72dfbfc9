// Log-on and log-off through the library, the log-on prompt, and calls on sessions that are not open.
#include <gtest/gtest.h>

#include <string>

#include "file_contents.h"
#include "mail/mapi_dialogs.h"
#include "mail_fixture.h"
#include "outgoing_record.h"
#include "script_checks.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

namespace script = layer::script;
namespace d = mail::dialogs;

using MapiSessions = MailTest;

LPSTR Text(const char* text) { return const_cast<LPSTR>(text); }

TEST_F(MapiSessions, LogOnChecksThePassword) {
    MapiEntryPoints mapi = LoadMapi();
    struct Case {
        const char* name;
        const char* password;
        ULONG result;
    } cases[] = {
        {"alice", kAlice.password, SUCCESS_SUCCESS},
        {"Alice Archer", kAlice.password, SUCCESS_SUCCESS},
        {"alice", "wrong", MAPI_E_LOGIN_FAILURE},
        {"alice", kBob.password, MAPI_E_LOGIN_FAILURE},
        {"nobody", "x", MAPI_E_LOGIN_FAILURE},
        {"alice", nullptr, MAPI_E_LOGIN_FAILURE},  // no prompt without MAPI_LOGON_UI
        {nullptr, nullptr, MAPI_E_LOGIN_FAILURE},
    };
    for (const Case& c : cases) {
        LHANDLE session = 12345;
        EXPECT_EQ(mapi.Logon(0, Text(c.name), Text(c.password), MAPI_FORCE_DOWNLOAD, 0, &session), c.result)
            << (c.name ? c.name : "null") << " / " << (c.password ? c.password : "null");
        if (c.result == SUCCESS_SUCCESS) {
            EXPECT_NE(session, 0u);
            EXPECT_LT(session, LHANDLE{1} << 31);
            EXPECT_EQ(mapi.Logoff(session, 0, 0, 0), SUCCESS_SUCCESS);
        } else {
            EXPECT_EQ(session, 0u);
        }
    }
    EXPECT_SCRIPT_DONE();
}

TEST_F(MapiSessions, WithoutAPostOfficeNobodyLogsOn) {
    MapiEntryPoints mapi = LoadMapi();
    unsetenv("CORVAN_MAPI_POSTOFFICE");
    LHANDLE session = 0;
    EXPECT_EQ(mapi.Logon(0, Text("alice"), Text(kAlice.password), 0, 0, &session), MAPI_E_FAILURE);
    EXPECT_EQ(session, 0u);
}

TEST_F(MapiSessions, SessionsAreDistinctAndClosedOnesAreRefused) {
    MapiEntryPoints mapi = LoadMapi();
    LHANDLE first = LogOn(mapi, kAlice);
    LHANDLE second = LogOn(mapi, kAlice);  // each log-on is a session of its own
    EXPECT_NE(first, second);
    EXPECT_EQ(mapi.Logoff(first, 0, 0, 0), SUCCESS_SUCCESS);
    EXPECT_EQ(mapi.Logoff(first, 0, 0, 0), MAPI_E_INVALID_SESSION);
    LHANDLE third = LogOn(mapi, kAlice);
    EXPECT_NE(third, first);  // a closed handle is not given again
    char id[kMapiMessageIdSize] = {};
    EXPECT_EQ(mapi.FindNext(first, 0, nullptr, id, 0, 0, id), MAPI_E_INVALID_SESSION);
    EXPECT_EQ(mapi.FindNext(second, 0, nullptr, id, 0, 0, id), MAPI_E_NO_MESSAGES);
}

// Every call that takes a session refuses 0, a closed session and one never given.
TEST_F(MapiSessions, EveryCallRefusesSessionsThatAreNotOpen) {
    MapiEntryPoints mapi = LoadMapi();
    LHANDLE closed = LogOn(mapi, kAlice);
    ASSERT_EQ(mapi.Logoff(closed, 0, 0, 0), SUCCESS_SUCCESS);
    OutgoingRecord outgoing;
    outgoing.Subject("hello").To("bob");
    for (LHANDLE session : {LHANDLE{0}, closed, LHANDLE{777777}}) {
        char id[kMapiMessageIdSize] = "000000000001";
        lpMapiMessage message = nullptr;
        lpMapiRecipDesc entries = nullptr;
        ULONG count = 0;
        EXPECT_EQ(mapi.Logoff(session, 0, 0, 0), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.FindNext(session, 0, nullptr, id, 0, 0, id), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.ReadMail(session, 0, id, 0, 0, &message), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.DeleteMail(session, 0, id, 0, 0), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.ResolveName(session, 0, Text("bob"), 0, 0, &entries), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.Address(session, 0, nullptr, 2, nullptr, 0, nullptr, 0, 0, &count, &entries),
                  MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.SendMail(session, 0, outgoing.record(), 0, 0), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(mapi.SaveMail(session, 0, outgoing.record(), 0, 0, id), MAPI_E_INVALID_SESSION);
        EXPECT_EQ(message, nullptr);
    }
    EXPECT_TRUE(office().MessageIds({"bob", "Bob Baker"}).empty());
    EXPECT_SCRIPT_DONE();
}

TEST_F(MapiSessions, ThePromptAsksForWhatIsMissing) {
    MapiEntryPoints mapi = LoadMapi();
    std::string shownName;
    script::ExpectDialog(d::kLogonDialog)
        .Inspect("name given", [&](HWND dialog) {
            char text[64] = {};
            GetDlgItemText(dialog, d::kLogonName, text, sizeof text);
            shownName = text;
        })
        .Type(d::kLogonPassword, kAlice.password)
        .Click(IDOK);
    LHANDLE session = 0;
    EXPECT_EQ(mapi.Logon(0, Text("alice"), nullptr, MAPI_LOGON_UI, 0, &session), SUCCESS_SUCCESS);
    EXPECT_NE(session, 0u);
    EXPECT_EQ(shownName, "alice");
    EXPECT_SCRIPT_DONE();
}

TEST_F(MapiSessions, PromptAnswersDecideTheLogOn) {
    MapiEntryPoints mapi = LoadMapi();
    struct Case {
        const char* name;
        const char* password;
        int button;
        ULONG result;
    } cases[] = {
        {"bob", kBob.password, IDOK, SUCCESS_SUCCESS},
        {"Bob Baker", kBob.password, IDOK, SUCCESS_SUCCESS},
        {"bob", "guess", IDOK, MAPI_E_LOGIN_FAILURE},
        {"bob", kBob.password, IDCANCEL, MAPI_E_USER_ABORT},
    };
    for (const Case& c : cases) {
        script::ExpectDialog(d::kLogonDialog).Type(d::kLogonName, c.name).Type(d::kLogonPassword, c.password).Click(c.button);
        LHANDLE session = 0;
        EXPECT_EQ(mapi.Logon(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &session), c.result) << c.name;
        EXPECT_EQ(session != 0, c.result == SUCCESS_SUCCESS);
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(MapiSessions, NoPromptWhenNameAndPasswordAreGiven) {
    MapiEntryPoints mapi = LoadMapi();
    LHANDLE session = 0;
    EXPECT_EQ(mapi.Logon(0, Text("bob"), Text("wrong"), MAPI_LOGON_UI | MAPI_FORCE_DOWNLOAD, 0, &session),
              MAPI_E_LOGIN_FAILURE);
    EXPECT_EQ(mapi.Logon(0, Text("bob"), Text(kBob.password), MAPI_LOGON_UI, 0, &session), SUCCESS_SUCCESS);
    EXPECT_SCRIPT_DONE();  // no dialog came up
}

TEST_F(MapiSessions, TraceShowsSessionsAndCallsButNoPassword) {
    MapiEntryPoints mapi = LoadMapi();
    LHANDLE session = 0;
    ASSERT_EQ(mapi.Logon(0, Text("alice"), Text("not-Her-Password"), 0, 0, &session), MAPI_E_LOGIN_FAILURE);
    script::ExpectDialog(d::kLogonDialog).Type(d::kLogonName, "alice").Type(d::kLogonPassword, kAlice.password).Click(IDOK);
    ASSERT_EQ(mapi.Logon(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &session), SUCCESS_SUCCESS);
    ASSERT_EQ(mapi.Logoff(session, 0, 0, 0), SUCCESS_SUCCESS);
    EXPECT_SCRIPT_DONE();
    std::string s = std::to_string(session);
    EXPECT_EQ(*FileBytes(tracePath()),
              "session refused alice\n"
              "call MAPILogon - 3\n"
              "session open " + s + " alice\n"
              "call MAPILogon alice 0\n"
              "call MAPILogoff alice 0\n"
              "session close " + s + " alice\n");
}

}  // namespace
