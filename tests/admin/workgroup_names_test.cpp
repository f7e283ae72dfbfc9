/*
 * Drives the document's calls for adding, renaming and deleting workgroups and for assigning
 * members, and checks both the result code and what the site holds afterwards. Each test fills its
 * site through the fixture's helpers, calls doc_, and reads the outcome back with helpers such as
 * Workgroups, Assigned and WorkgroupsOf. The case tables run from top to bottom against one site,
 * so a row that succeeds changes what later rows meet. Moving rows can therefore change their
 * results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "admin_site.h"

namespace {

using testsupport::AdminSite;
using testsupport::Names;

class WorkgroupNames : public AdminSite {};

// One row for AddWorkgroup: what labels a failure, name may be null, and result is the code
// expected back.
struct NameCase {
    const char* what;
    const char* name;
    int result;
};

// The two sides of the length limit. They live as long as the program, so the c_str() pointers in
// the case tables stay valid.
const std::string kLongest(31, 'w');
const std::string kTooLong(32, 'w');

TEST_F(WorkgroupNames, AddGivesItsCodeAndStoresOnlyWhatIsDone) {
    AddWorkgroups({"Sales"});
    // Every accepted name stays in the site for the rows below it. "SALES" is accepted beside
    // "Sales" because names that differ in case are different names.
    const NameCase cases[] = {
        {"null", nullptr, kNameRefused},
        {"empty", "", kNameBlank},
        {"three spaces", "   ", kNameBlank},
        {"a tab is not blank, but no walk of the keys would find it", "\t", kNameRefused},
        {"a tab inside", "Sa\tles", kNameRefused},
        {"the same text", "Sales", kNameInUse},
        {"other letter case", "SALES", kNameDone},
        {"leading space", " Sales", kNameDone},
        {"trailing space would share the keys of Sales", "Sales ", kNameRefused},
        {"31 characters", kLongest.c_str(), kNameDone},
        {"32 characters", kTooLong.c_str(), kNameRefused},
    };
    Names expected{"Sales"};
    for (const NameCase& c : cases) {
        EXPECT_EQ(doc_.AddWorkgroup(c.name), c.result) << c.what;
        // The null row is refused and so never gets here; building a string from a null pointer
        // would be undefined.
        if (c.result == kNameDone) expected.emplace_back(c.name);
    }
    Names stored = Workgroups();
    // Both sides are sorted, so this compares which names are stored and not their order.
    std::sort(expected.begin(), expected.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
}

TEST_F(WorkgroupNames, TheThirtyFirstIsRefusedWithoutTouchingTheFiles) {
    for (int i = 0; i < kMaxWorkgroups; ++i) {
        // Asked before each add, so the table must still report room with one place left.
        EXPECT_FALSE(doc_.IsWorkgroupTableFull()) << i;
        ASSERT_EQ(doc_.AddWorkgroup(("Group " + std::to_string(i)).c_str()), kNameDone);
    }
    EXPECT_TRUE(doc_.IsWorkgroupTableFull());
    // Both the data file and its key file are kept, to show that a refused add writes to neither.
    std::string data = site_.Bytes("WGMEMLST.FIL");
    std::string keys = site_.Bytes("WGMEMLST.K1");
    // The table test comes first: a blank or used name meets it too.
    for (const char* name : {"Group 30", "   ", "Group 0"}) EXPECT_EQ(doc_.AddWorkgroup(name), kTableFull) << name;
    EXPECT_EQ(site_.Bytes("WGMEMLST.FIL"), data);
    EXPECT_EQ(site_.Bytes("WGMEMLST.K1"), keys);
    // Renaming keeps the count and is not limited.
    EXPECT_EQ(doc_.RenameWorkgroup("Group 0", "Group 30"), kNameDone);
}

TEST_F(WorkgroupNames, RenameGivesItsCode) {
    AddWorkgroups({"Sales", "Support"});
    // Only the last row changes a name. It has to stay behind "onto another workgroup", which
    // needs Support to exist under its old spelling.
    const struct {
        const char* what;
        const char* oldName;
        const char* newName;
        int result;
    } cases[] = {
        {"null old", nullptr, "X", kNameRefused},
        {"null new", "Sales", nullptr, kNameRefused},
        {"blank new", "Sales", "  ", kNameBlank},
        {"empty new", "Sales", "", kNameBlank},
        {"too long", "Sales", kTooLong.c_str(), kNameRefused},
        {"onto another workgroup", "Sales", "Support", kNameInUse},
        {"to its own name", "Sales", "Sales", kNameDone},
        {"an unknown workgroup", "Marketing", "Research", kNameRefused},
        {"to another letter case", "Support", "SUPPORT", kNameDone},
    };
    for (const auto& c : cases) EXPECT_EQ(doc_.RenameWorkgroup(c.oldName, c.newName), c.result) << c.what;
    // Upper case sorts first: the second letters differ, and 'U' (85) is less than 'a' (97).
    EXPECT_EQ(Workgroups(), (Names{"SUPPORT", "Sales"}));
}

TEST_F(WorkgroupNames, RenameTakesTheAssignmentsAlong) {
    AddUsers({"Alice", "Bob", "Carol"});
    AddWorkgroups({"Sales", "Support"});
    Assign("Alice", {"Sales", "Support"});
    Assign("Bob", {"Sales"});
    ASSERT_EQ(doc_.RenameWorkgroup("Sales", "Field Sales"), kNameDone);
    EXPECT_EQ(Workgroups(), (Names{"Field Sales", "Support"}));
    // Both assignments follow the new name, and the old name must be left with none.
    EXPECT_EQ(Assigned("Field Sales"), (Names{"Alice/0", "Bob/0"}));
    EXPECT_EQ(Assigned("Sales"), Names{});
    EXPECT_EQ(WorkgroupsOf("Alice"), (Names{"Field Sales", "Support"}));
}

TEST_F(WorkgroupNames, DeleteRemovesEveryAssignmentAndKeepsTheMembers) {
    AddUsers({"Alice", "Bob"});
    AddWorkgroups({"Sales", "Support"});
    Assign("Alice", {"Sales", "Support"});
    Assign("Bob", {"Sales"});
    // The failing calls come first, so the checks below also show that they removed nothing.
    EXPECT_FALSE(doc_.DeleteWorkgroup(nullptr));
    EXPECT_FALSE(doc_.DeleteWorkgroup("Marketing"));
    ASSERT_TRUE(doc_.DeleteWorkgroup("Sales"));
    EXPECT_EQ(Workgroups(), Names{"Support"});
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{"Support"});
    EXPECT_EQ(WorkgroupsOf("Bob"), Names{});
    EXPECT_EQ(Unassigned("", 1), (Names{"Alice/0", "Bob/0"}));
    // A new workgroup under the old name starts empty.
    AddWorkgroups({"Sales"});
    EXPECT_EQ(Assigned("Sales"), Names{});
}

TEST_F(WorkgroupNames, AssignOnlyAMemberToAWorkgroupAndOnlyOnce) {
    AddUsers({"Alice"});
    AddWorkgroups({"Sales"});
    // The last row repeats the one before it and fails only because that assignment is now stored.
    const struct {
        const char* what;
        const char* member;
        const char* workgroup;
        BOOL result;
    } cases[] = {
        {"null member", nullptr, "Sales", FALSE},
        {"null workgroup", "Alice", nullptr, FALSE},
        {"no such workgroup", "Alice", "Support", FALSE},
        {"no such member", "Zed", "Sales", FALSE},
        {"a member to a workgroup", "Alice", "Sales", TRUE},
        {"the same again", "Alice", "Sales", FALSE},
    };
    for (const auto& c : cases) EXPECT_EQ(doc_.AssignMember(c.member, c.workgroup), c.result) << c.what;
    // The refused assignment must not have left a record behind for the unknown member.
    EXPECT_EQ(WorkgroupsOf("Zed"), Names{});
    EXPECT_FALSE(doc_.UnassignMember("Alice", nullptr));
    EXPECT_FALSE(doc_.UnassignMember("Zed", "Sales"));
    // Removing works once; the second call finds nothing left to remove.
    EXPECT_TRUE(doc_.UnassignMember("Alice", "Sales"));
    EXPECT_FALSE(doc_.UnassignMember("Alice", "Sales"));
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{});
}

}  // namespace
