// The log-in password checks on member records: verifier records, legacy records with a plain
// password, resources, and the saved form that must equal the record's verifier.
#include "connection_fixture.h"
#include "groupsched/data/connection/saved_login.h"

namespace {

using namespace testsupport;

class SavedLogin : public ConnectionTest {};

// Puts the password into the record as plain text, the legacy form: no verifier is made here. The
// constructor takes no log-in password, so the field is filled afterwards, cut to its size.
WGMEMBER PlainUser(const char* name, const char* password) {
    WGMEMBER member("", name, "", "", "", kMemberUser);
    std::snprintf(member.loginPassword, sizeof member.loginPassword, "%s", password);
    return member;
}

// Goes from the plain record to verifiers in one step. Two calls with the same name and password
// give records whose verifiers differ, which the saved-form test relies on.
WGMEMBER ProtectedUser(const char* name, const char* password) {
    WGMEMBER member = PlainUser(name, password);
    EXPECT_TRUE(ProtectMemberPasswords(&member));
    return member;
}

struct TypedCase {
    const char* record;
    WGMEMBER member;
    const char* typed;
    bool matches;
};

// An empty typed password matches only a user record that has no password; a resource refuses it,
// although it has no log-in password either.
TEST_F(SavedLogin, TheTypedPasswordIsCheckedCaseIgnored) {
    WGMEMBER resource("", "Alice", "", "", "", kMemberResource);
    resource.SetName("Room");
    const TypedCase cases[] = {
        {"protected", ProtectedUser("Alice", "pw1"), "PW1", true},
        {"protected", ProtectedUser("Alice", "pw1"), "pw2", false},
        {"protected", ProtectedUser("Alice", "pw1"), "", false},
        {"legacy", PlainUser("Alice", "pw1"), "Pw1", true},
        {"legacy", PlainUser("Alice", "pw1"), "pw", false},
        {"no password", ProtectedUser("Bob", ""), "", true},
        {"no password", ProtectedUser("Bob", ""), "x", false},
        {"resource", resource, "", false},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " typed " + c.typed);
        EXPECT_EQ(teamcal::LoginPasswordMatches(c.member, c.typed), c.matches);
    }
}

TEST_F(SavedLogin, TheSavedFormHoldsOnlyForTheRecordItWasMadeFrom) {
    WGMEMBER alice = ProtectedUser("Alice", "pw1");
    teamcal::SaveLoginPasswordFor(alice, "pw1", true);
    EXPECT_EQ(Setting("PASSWORD"), MemberPasswordVerifier(&alice, kLoginLevel));
    EXPECT_TRUE(teamcal::SavedLoginMatches(alice));
    EXPECT_FALSE(teamcal::SavedLoginMatches(ProtectedUser("Alice", "pw1"))) << "another salt: a new record";
    // The last argument decides whether the form is kept: false empties the setting, after which
    // even the record it was made from no longer matches.
    teamcal::SaveLoginPasswordFor(alice, "pw1", false);
    EXPECT_EQ(Setting("PASSWORD"), "");
    EXPECT_FALSE(teamcal::SavedLoginMatches(alice));
}

TEST_F(SavedLogin, ALegacyRecordGetsAHashSavedButNeverLogsInSilently) {
    WGMEMBER legacy = PlainUser("Alice", "pw1");
    // A legacy record has no verifier to compare with, so the hash saved below can't equal one and
    // the silent log-in is refused.
    EXPECT_EQ(MemberPasswordVerifier(&legacy, kLoginLevel), "");
    teamcal::SaveLoginPasswordFor(legacy, "pw1", true);
    std::string saved = Setting("PASSWORD");
    // Searching backwards from position 0 can only hit at the very start, so this is a prefix
    // test.
    EXPECT_EQ(saved.rfind("$pbkdf2$", 0), 0u) << "no plain password in the settings";
    EXPECT_EQ(saved.find("pw1"), std::string::npos);
    EXPECT_FALSE(teamcal::SavedLoginMatches(legacy));
}

}  // namespace
