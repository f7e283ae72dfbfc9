// The post office's users: adding, log-on checks, the users file and its damage.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "file_contents.h"
#include "mail_fixture.h"

namespace {

using PostOfficeUsers = MailTest;

TEST_F(PostOfficeUsers, ListsUsersInTheOrderAdded) {
    auto users = office().Users();
    ASSERT_TRUE(users.has_value());
    std::vector<mail::User> expected;
    for (const TestUser& user : kTestUsers) expected.push_back({user.mailbox, user.displayName});
    EXPECT_EQ(*users, expected);
}

TEST_F(PostOfficeUsers, LogOnChecksThePassword) {
    struct Case {
        const char* name;
        const char* password;
        const char* loggedOn;  // null: refused
    } cases[] = {
        {"alice", "apple-Pie7", "alice"},
        {"ALICE", "apple-Pie7", "alice"},          // the mailbox name without regard to case
        {"alice archer", "apple-Pie7", "alice"},   // the display name too
        {"alice", "apple-pie7", nullptr},          // the password's case counts
        {"alice", "", nullptr},
        {"alice", "b0b-s3cret", nullptr},          // another user's password
        {"bob", "b0b-s3cret", "bob"},
        {"ali", "apple-Pie7", nullptr},            // no prefixes at log-on
        {"nobody", "apple-Pie7", nullptr},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        auto user = office().CheckLogon(c.name, c.password);
        if (c.loggedOn == nullptr) {
            EXPECT_FALSE(user.has_value()) << c.name << " / " << c.password;
        } else {
            ASSERT_TRUE(user.has_value()) << c.name << " / " << c.password;
            EXPECT_EQ(user->mailbox, c.loggedOn);
        }
    }
}

TEST_F(PostOfficeUsers, RefusesBadAndDuplicateUsers) {
    struct Case {
        const char* mailbox;
        const char* displayName;
    } cases[] = {
        {"alice", "Another Alice"},   // mailbox taken
        {"ALICE", "Another Alice"},   // mailbox taken, other case
        {"dave", "alice archer"},     // display name taken, other case
        {"", "Nobody"},
        {".hidden", "Hidden"},
        {"../etc", "Escape"},
        {"da ve", "Dave"},
        {"dave", ""},
        {"dave", "Dave\tDavis"},
        {"dave", "Dave\nDavis"},
        {"abcdefghijklmnopqrstuvwxyz0123456", "Too Long"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(office().AddUser(c.mailbox, c.displayName, "pw"), mail::Status::refused) << c.mailbox;
    }
    EXPECT_EQ(office().Users()->size(), std::size(kTestUsers));
    EXPECT_EQ(office().AddUser("Dave.D-2_x", "Dave Davis", "pw"), mail::Status::ok);
    EXPECT_EQ(office().FindUser("dave.d-2_x")->displayName, "Dave Davis");
}

TEST_F(PostOfficeUsers, KeepsOnlySaltedHashes) {
    auto text = FileBytes(officeDir() + "/users");
    ASSERT_TRUE(text.has_value());
    for (const TestUser& user : kTestUsers) EXPECT_EQ(text->find(user.password), std::string::npos) << user.password;
    EXPECT_NE(text->find("alice\tAlice Archer\t$pbkdf2$"), std::string::npos) << *text;
    // The same password twice gives two different hashes: each has its own salt.
    ASSERT_EQ(office().AddUser("twin", "Twin", "apple-Pie7"), mail::Status::ok);
    text = FileBytes(officeDir() + "/users");
    auto hashOf = [&](const std::string& mailbox) {
        std::size_t start = text->find(mailbox + "\t");
        std::size_t line = text->find('\n', start);
        return text->substr(text->rfind('\t', line) + 1, line - text->rfind('\t', line) - 1);
    };
    EXPECT_NE(hashOf("alice"), hashOf("twin"));
}

TEST_F(PostOfficeUsers, MailboxesArePrivateToTheirOwner) {
    for (const TestUser& user : kTestUsers) {
        struct stat st {};
        ASSERT_EQ(stat(MailboxDir(user.mailbox).c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << user.mailbox;
    }
}

TEST_F(PostOfficeUsers, DamagedUsersFileRefusesEveryone) {
    std::string good = *FileBytes(officeDir() + "/users");
    const std::string damages[] = {
        good.substr(0, good.size() - 1),               // cut short
        good + "mallory\tMallory\n",                    // a field missing
        good + "mal/lory\tMallory\t$pbkdf2$1$00$00\n",  // not a mailbox name
        good + "Mallory\tMallory\t$pbkdf2$1$00$00\n",   // not kept in lower case
        std::string("\0\0\0\0", 4),
    };
    for (const std::string& damaged : damages) {
        WriteFileBytes(officeDir() + "/users", damaged);
        EXPECT_FALSE(office().Users().has_value());
        EXPECT_FALSE(office().CheckLogon("alice", kAlice.password).has_value());
        EXPECT_EQ(office().AddUser("dave", "Dave", "pw"), mail::Status::damaged);
    }
}

TEST_F(PostOfficeUsers, DamagedHashRefusesItsUser) {
    std::string text = *FileBytes(officeDir() + "/users");
    const char* hashes[] = {"$pbkdf2$0$00$00", "$pbkdf2$x$00$00", "md5$1$00$00",
                            "$pbkdf2$1$zz$00", "$pbkdf2$1$00", "plain"};
    for (const char* hash : hashes) {
        std::size_t start = text.find("alice\t");
        std::size_t line = text.find('\n', start);
        std::size_t hashAt = text.rfind('\t', line) + 1;
        std::string damaged = text.substr(0, hashAt) + hash + text.substr(line);
        WriteFileBytes(officeDir() + "/users", damaged);
        EXPECT_FALSE(office().CheckLogon("alice", kAlice.password).has_value()) << hash;
        EXPECT_TRUE(office().CheckLogon("bob", kBob.password).has_value()) << hash;
    }
}

}  // namespace
