// The name-resolution rule over an address list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/name_resolution.h"

namespace {

const std::vector<mail::User> kUsers = {
    {"alice", "Alice Archer"}, {"bob", "Bob Baker"}, {"bobby", "Bobby Brown"},
    {"carol", "Carol Cole"},   {"bb", "Ann Other"},
};

std::vector<std::string> Mailboxes(const std::vector<mail::User>& users) {
    std::vector<std::string> names;
    for (const mail::User& user : users) names.push_back(user.mailbox);
    return names;
}

TEST(NameResolution, ExactBeforePrefixWithoutRegardToCase) {
    struct Case {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"alice", {"alice"}},             // mailbox name
        {"ALICE ARCHER", {"alice"}},      // display name, other case
        {"bob", {"bob"}},                 // exact wins over the prefix of bobby
        {"Bob Baker", {"bob"}},
        {"bo", {"bob", "bobby"}},         // prefix: several
        {"b", {"bob", "bobby", "bb"}},    // prefixes of mailbox or display names
        {"BB", {"bb"}},                   // exact mailbox name
        {"ann", {"bb"}},                  // prefix of a display name
        {"Carol C", {"carol"}},
        {"carole", {}},
        {"zed", {}},
        {"", {}},
        {" alice", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Mailboxes(mail::ResolveName(kUsers, c.text)), c.found) << c.text;
}

}  // namespace
