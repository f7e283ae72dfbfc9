/*
 * Checks how member passwords are stored and verified, mostly by saving a record, reading it back
 * from the site's files and trying passwords at each level. Records come in two forms: legacy ones
 * hold the plain text in four 16-byte fields, protected ones hold verifiers in the same fields.
 * Saving turns the first form into the second and has to leave the second alone, since hashing a
 * verifier again would lock the member out. Resources have no log-in password and take the other
 * verifiers from their owner.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "groupsched/data/workgroup.h"
#include "member_samples.h"
#include "site_directory.h"

namespace {

using testsupport::SaveMember;
using testsupport::SiteDirectory;

class MemberPasswords : public testing::Test {
protected:
    void SetUp() override {
        site_.MakeSite();
        WriteIntegerSetting(kMemberHashIterations, 10);
    }
    const char* Site() const { return site_.Site().c_str(); }
    // A failed read is reported but doesn't stop the test; the caller then goes on with a default
    // record.
    WGMEMBER Stored(const char* name) {
        WGMEMBER member;
        EXPECT_TRUE(GETWORKGROUPMEMBER(Site(), name, &member));
        return member;
    }
    // Looks through the raw bytes and minds the case, so a password that might be stored in
    // capitals has to be searched for in that form too.
    bool FileHolds(const std::string& text) const {
        return site_.Bytes("wgmember.fil").find(text) != std::string::npos;
    }

    SiteDirectory site_;
};

WGMEMBER AliceWithPasswords() {
    WGMEMBER alice("alice@site", "Alice", "Peek", "Glance", "Master", kMemberUser);
    // Copied by hand because the constructor takes only the three access passwords. Ten letters
    // and the terminator fit the 16-byte field.
    std::strcpy(alice.loginPassword, "Opensesame");
    return alice;
}

struct VerifyCase {
    int level;
    const char* typed;
    BOOL verifies;
};

TEST_F(MemberPasswords, SavedUserKeepsVerifiersOnlyAndEachLevelChecksItsOwnPassword) {
    SaveMember(Site(), AliceWithPasswords());
    for (const char* plain : {"Peek", "Glance", "Master", "Opensesame", "PEEK", "MASTER"}) {
        EXPECT_FALSE(FileHolds(plain)) << plain;
    }
    WGMEMBER stored = Stored("Alice");
    EXPECT_TRUE(HasPasswordVerifiers(stored));
    // Besides case, the table covers the password of another level, a prefix ("Maste"), an empty
    // entry where a password is set, and the levels 4 and -1 just outside the valid 0 to 3, which
    // must answer FALSE and not read beyond the fields.
    const VerifyCase cases[] = {
        {kViewOnlyLevel, "peek", TRUE},    {kViewOnlyLevel, "Glance", FALSE}, {kReadOnlyLevel, "GLANCE", TRUE},
        {kFullAccessLevel, "Master", TRUE}, {kFullAccessLevel, "Maste", FALSE}, {kLoginLevel, "opensesame", TRUE},
        {kLoginLevel, "", FALSE},           {4, "Peek", FALSE},                {-1, "Peek", FALSE},
    };
    for (const VerifyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.typed);
        EXPECT_EQ(VerifyMemberPassword(&stored, c.level, c.typed), c.verifies);
    }
}

TEST_F(MemberPasswords, LevelsWithoutAPasswordSayNoAndVerifyNothing) {
    WGMEMBER bob("", "Bob", "", "Glance", "", kMemberUser);
    SaveMember(Site(), bob);
    WGMEMBER stored = Stored("Bob");
    EXPECT_FALSE(MemberHasPassword(&stored, kViewOnlyLevel));
    EXPECT_TRUE(MemberHasPassword(&stored, kReadOnlyLevel));
    EXPECT_FALSE(MemberHasPassword(&stored, kFullAccessLevel));
    EXPECT_FALSE(MemberHasPassword(&stored, kLoginLevel));
    // No password is not the same as an empty one: at this call a level without a password refuses
    // even the empty string, so callers have to ask MemberHasPassword first.
    EXPECT_FALSE(VerifyMemberPassword(&stored, kViewOnlyLevel, ""));
}

TEST_F(MemberPasswords, LegacyPlainRecordVerifiesAndIsConvertedAtItsNextSave) {
    WGMEMBER legacy = AliceWithPasswords();
    EXPECT_FALSE(HasPasswordVerifiers(legacy));
    EXPECT_TRUE(VerifyMemberPassword(&legacy, kReadOnlyLevel, "glance"));
    EXPECT_FALSE(VerifyMemberPassword(&legacy, kReadOnlyLevel, "peek"));
    EXPECT_TRUE(MemberHasPassword(&legacy, kLoginLevel));

    SaveMember(Site(), legacy);
    WGMEMBER converted = Stored("Alice");
    EXPECT_TRUE(HasPasswordVerifiers(converted));
    EXPECT_TRUE(VerifyMemberPassword(&converted, kReadOnlyLevel, "glance"));
    EXPECT_FALSE(FileHolds("Glance"));

    // Saved again as read, the verifiers stay as they are.
    std::strcpy(converted.address, "moved@site");
    EXPECT_TRUE(SAVEWORKGROUPMEMBER(Site(), &converted, nullptr, FALSE));
    WGMEMBER again = Stored("Alice");
    // Compares the four fields of 16 bytes in one go, from the view-only one on, so it counts on
    // their lying next to each other in the record. Any new salt or second hashing would change
    // these bytes.
    EXPECT_EQ(std::memcmp(again.viewOnlyPassword, converted.viewOnlyPassword, 4 * 16), 0);
    EXPECT_TRUE(VerifyMemberPassword(&again, kLoginLevel, "OPENSESAME"));
}

// Each level's field filled to its 16 bytes without a terminator: each level reads, checks and
// protects its own field only, never the bytes of the next one.
TEST_F(MemberPasswords, FullFieldsAreEachTheirOwnLevelsPassword) {
    WGMEMBER full("", "Dana", "", "", "", kMemberUser);
    char* fields[] = {full.viewOnlyPassword, full.readOnlyPassword, full.fullAccessPassword, full.loginPassword};
    const char* texts[] = {"VIEWVIEWVIEWVIEW", "READREADREADREAD", "FULLFULLFULLFULL", "LOGINLOGINLOGINL"};
    // Copied with memcpy because a string copy would put its terminator in a 17th byte, the first
    // of the next field.
    for (int level = 0; level < 4; ++level) std::memcpy(fields[level], texts[level], 16);
    WGMEMBER protectedFull = full;
    ASSERT_TRUE(ProtectMemberPasswords(&protectedFull));
    for (const WGMEMBER& record : {full, protectedFull}) {
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(std::to_string(level) + (HasPasswordVerifiers(record) ? " protected" : " plain"));
            EXPECT_TRUE(MemberHasPassword(&record, level));
            EXPECT_TRUE(VerifyMemberPassword(&record, level, texts[level]));
            // Each level is tried with the text of the next one, and level 3 wraps round to the
            // text of level 0.
            EXPECT_FALSE(VerifyMemberPassword(&record, level, texts[(level + 1) % 4]));
        }
    }
    // A new password at one level leaves the others' verifiers as they were.
    WGMEMBER changed = full;
    ASSERT_TRUE(SetMemberPassword(&changed, kReadOnlyLevel, "Other"));
    EXPECT_TRUE(VerifyMemberPassword(&changed, kReadOnlyLevel, "other"));
    EXPECT_TRUE(VerifyMemberPassword(&changed, kFullAccessLevel, texts[kFullAccessLevel]));
    EXPECT_TRUE(VerifyMemberPassword(&changed, kLoginLevel, texts[kLoginLevel]));
}

TEST_F(MemberPasswords, ResourcesCarryTheirOwnersVerifiers) {
    SaveMember(Site(), AliceWithPasswords());
    WGMEMBER owner = Stored("Alice");
    WGMEMBER projector = testsupport::Resource("Projector", "Alice", "Equipment");
    // Copied before saving, and from the stored owner, whose fields are verifiers by then. The
    // log-in level is left out, as the last two checks show.
    CopyAccessVerifiers(owner, &projector);
    SaveMember(Site(), projector);

    WGMEMBER stored = Stored("Projector");
    EXPECT_STREQ(stored.resource.resourceType, "Equipment");
    EXPECT_TRUE(VerifyMemberPassword(&stored, kViewOnlyLevel, "Peek"));
    EXPECT_TRUE(VerifyMemberPassword(&stored, kFullAccessLevel, "master"));
    EXPECT_FALSE(MemberHasPassword(&stored, kLoginLevel));
    EXPECT_FALSE(VerifyMemberPassword(&stored, kLoginLevel, "Opensesame"));
}

}  // namespace
