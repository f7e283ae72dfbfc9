// The view's entries on a real site: workgroups listed online and offline, expanded with all
// members or only those connected before, collapsed, removed, and listed again when All Members
// changes.
#include <gtest/gtest.h>

#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "site_directory.h"
#include "view_fixture.h"

namespace {

using viewtest::ViewTest;

using Texts = std::vector<std::string>;

// Reads the stored state of a member or, with a null member, of the workgroup itself: 0 collapsed,
// 1 expanded, 2 not available. The result stays -1 if nothing is read, so it matches none of
// these.
int StoredFirst(int workgroupIndex, const char* member) {
    int first = -1;
    int second = -1;
    ReadConnectState(workgroupIndex, member, &first, &second);
    return first;
}

TEST_F(ViewTest, AWorkgroupAddedOnlineIsCollapsedAndStoredSo) {
    MakeView();
    CWorkgroupEntry* workgroup = view_->AddWorkgroup(0, true);
    ASSERT_NE(workgroup, nullptr);
    EXPECT_EQ(Lines(), (Texts{"Sales 0/0"}));
    EXPECT_EQ(StoredFirst(0, nullptr), 0);
}

TEST_F(ViewTest, AWorkgroupAddedOfflineIsStoredAsNotAvailableAndIsNotExpandedAtTheNextLogIn) {
    // Stored as expanded first, so the offline add has something to overwrite.
    SetWorkgroupExpanded(0, TRUE);
    MakeView();
    view_->AddWorkgroup(0, false);
    EXPECT_EQ(Lines(), (Texts{"Sales 2/0"}));
    EXPECT_EQ(StoredFirst(0, nullptr), 2);

    view_->RemoveWorkgroupEntries(0);
    // The online add goes by the stored state. Had the earlier TRUE survived, the member lines
    // would be listed here, as they are in ExpandCases.
    view_->AddWorkgroup(0, true);
    EXPECT_EQ(Lines(), (Texts{"Sales 0/0"})) << "listed collapsed, no member lines";
}

struct ExpandCase {
    const char* what;
    int showAll;
    Texts lines;
};

// Bob was connected read-only before; Cal and the Van never. Ann and her Projector always show,
// connected with full access.
const ExpandCase kExpandCases[] = {
    {"all members", 1, {"Sales 1/0", "Ann 2/2", "Bob 2/1", "Cal 0/1", "Projector 2/2", "Van 0/1"}},
    {"only those connected", 0, {"Sales 1/0", "Ann 2/2", "Bob 2/1", "Projector 2/2"}},
};

class ExpandCases : public ViewTest, public testing::WithParamInterface<ExpandCase> {};

// Everything is stored before AddWorkgroup, which does the expanding and reconnecting in one call;
// ExpandWorkgroup is not called here.
TEST_P(ExpandCases, AWorkgroupLeftExpandedListsItsMembersAndReconnectsThoseConnectedBefore) {
    const ExpandCase& c = GetParam();
    SetWorkgroupExpanded(0, TRUE);
    // State 2 is connected and access 1 read-only, which comes back as the line "Bob 2/1".
    WriteConnectState(0, "Bob", 2, 1);
    Publish("Bob", 36, 4, kGroupAppointmentKind);
    MakeView();
    // Has to come before AddWorkgroup, since it decides which members that call lists.
    view_->ShowAllMembers(c.showAll);
    view_->AddWorkgroup(0, true);
    EXPECT_EQ(Lines(), c.lines);
    ASSERT_NE(EntryNamed("Bob"), nullptr);
    EXPECT_EQ(EntryNamed("Bob")->appointments.size(), 1u) << "his day is loaded, no password asked";
    EXPECT_EQ(view_->List()->GetCount(), static_cast<int>(view_->Entries().size()));
}

// The suffix names each case; gtest needs these to be unique and made of letters, digits or
// underscores, which the texts in what are not.
INSTANTIATE_TEST_SUITE_P(Shown, ExpandCases, testing::ValuesIn(kExpandCases),
                         [](const auto& info) { return std::string(info.param.showAll ? "All" : "Connected"); });

TEST_F(ViewTest, CollapsingTakesOutTheMemberLinesAndStoresTheWorkgroupCollapsed) {
    MakeView();
    view_->AddWorkgroup(0, true);
    view_->ExpandWorkgroup(true, 0);
    EXPECT_EQ(StoredFirst(0, nullptr), 1);
    // The workgroup line, three users and two resources.
    EXPECT_EQ(view_->Entries().size(), 6u);
    view_->ExpandWorkgroup(false, 0);
    EXPECT_EQ(Lines(), (Texts{"Sales 0/0"}));
    EXPECT_EQ(StoredFirst(0, nullptr), 0);
    EXPECT_EQ(view_->List()->GetCount(), 1);
}

// The lock is held by a child process, which stands for the other user. Two signals fix the order:
// the child raises locked once it has the lock, and keeps it until done is raised after the check.
TEST_F(ViewTest, ExpandingDoesNothingWhileAnotherUserHoldsTheSiteLock) {
    MakeView();
    view_->AddWorkgroup(0, true);
    testsupport::Signal locked;
    testsupport::Signal done;
    const pid_t holder = testsupport::RunChild([&] {
        if (!BEGINSITELOCK(FALSE, FALSE, nullptr, site_.Site().c_str())) return 1;
        locked.Raise();
        done.Await();
        ENDSITELOCK();
        return 0;
    });
    // Without this wait the expansion could run before the child has the lock.
    ASSERT_EQ(locked.Await(), 1);
    view_->ExpandWorkgroup(true, 0);
    EXPECT_EQ(Lines(), (Texts{"Sales 0/0"}));
    done.Raise();
    EXPECT_EQ(testsupport::WaitForChild(holder), 0);
}

TEST_F(ViewTest, RemovingAWorkgroupTakesOutOnlyItsOwnLines) {
    // A second workgroup with the same name, at index 1, so the removal can only tell the two
    // apart by index.
    AppendWorkgroupName("Sales");
    MakeView();
    view_->AddWorkgroup(0, true);
    view_->AddWorkgroup(1, true);
    view_->ExpandWorkgroup(true, 1);
    // One collapsed line for index 0, plus the second workgroup's line and its five members.
    ASSERT_EQ(view_->Entries().size(), 7u);
    view_->RemoveWorkgroupEntries(1);
    EXPECT_EQ(Lines(), (Texts{"Sales 0/0"}));
    EXPECT_EQ(view_->Entries()[0]->workgroupIndex, 0);
    EXPECT_EQ(view_->List()->GetCount(), 1);
}

TEST_F(ViewTest, AllMembersOffDropsTheMembersNotConnectedAndOnListsThemAgain) {
    MakeView();
    view_->AddWorkgroup(0, true);
    view_->ExpandWorkgroup(true, 0);
    // Marks the entry itself as expanded with access 0, the "Sales 1/0" that both checks expect to
    // be kept.
    view_->Entries()[0]->SetState(kWorkgroupExpanded, 0);
    view_->SetViewAllMembers(0);
    // Ann and her Projector stay because they are connected; Bob, Cal and Van are at state 0 and
    // go.
    EXPECT_EQ(Lines(), (Texts{"Sales 1/0", "Ann 2/2", "Projector 2/2"}));
    view_->SetViewAllMembers(1);
    EXPECT_EQ(Lines(), (Texts{"Sales 1/0", "Ann 2/2", "Bob 0/1", "Cal 0/1", "Projector 2/2", "Van 0/1"}));
}

// The lines are added out of order. A workgroup's text is its index alone, so it sorts ahead of
// its members, and users and resources mix by name.
TEST_F(ViewTest, ListLinesSortByWorkgroupIndexThenNameAndStayInStepWithTheEntries) {
    MakeView();
    view_->AddEntry(0, "Zed", "Zed", kEntryUser);
    view_->AddEntry(0, "Sales", nullptr, kEntryWorkgroup);
    view_->AddEntry(0, "Amy", "Amy", kEntryResource);
    EXPECT_EQ(Lines(), (Texts{"Sales 0/1", "Amy 0/1", "Zed 0/1"}));
    char text[64];
    view_->List()->GetText(0, text);
    EXPECT_STREQ(text, "  0");
    view_->List()->GetText(2, text);
    EXPECT_STREQ(text, "  0Zed");
}

// Added from index 11 down, each member before its workgroup, so the right order can only come
// from sorting. Unpadded, "10" would sort before "2", and "2nd Floor" under index 1 would read
// "12nd Floor" and land after "11Bob".
TEST_F(ViewTest, FromTenWorkgroupsOnEachMemberStaysUnderItsOwnWorkgroup) {
    MakeView();
    for (int index = 11; index >= 0; --index) {
        view_->AddEntry(index, "Bob", "Bob", kEntryUser);
        view_->AddEntry(index, ("Group " + std::to_string(index)).c_str(), nullptr, kEntryWorkgroup);
    }
    view_->AddEntry(1, "2nd Floor", "2nd Floor", kEntryResource);
    Texts expected;
    for (int index = 0; index < 12; ++index) {
        expected.push_back(std::to_string(index) + " Group " + std::to_string(index));
        // A digit sorts before a letter, so "2nd Floor" precedes Bob within workgroup 1.
        if (index == 1) expected.push_back("1 2nd Floor");
        expected.push_back(std::to_string(index) + " Bob");
    }
    Texts listed;
    for (std::size_t line = 0; line < view_->Entries().size(); ++line) {
        const CWorkgroupEntry& entry = *view_->Entries()[line];
        listed.push_back(std::to_string(entry.workgroupIndex) + " " + entry.name);
        char text[64];
        view_->List()->GetText(static_cast<int>(line), text);
        // Compares list box and entries line by line, since a line number is used as the index
        // into both.
        EXPECT_EQ(text, ListLineText(entry.workgroupIndex, entry.IsWorkgroup() ? "" : entry.name)) << line;
    }
    EXPECT_EQ(listed, expected);
}

TEST(ListLineText, TheIndexIsThreePlacesWideBeforeTheName) {
    EXPECT_EQ(ListLineText(0, ""), "  0");
    // The first three characters are the index, so " 112nd Floor" is 11 and "2nd Floor", not 112;
    // an index of 123 fills the places with no blank.
    EXPECT_EQ(ListLineText(11, "2nd Floor"), " 112nd Floor");
    EXPECT_EQ(ListLineText(123, "Bob"), "123Bob");
    CWorkgroupEntry entry(7, "Van", "Van", kEntryResource);
    EXPECT_STREQ(entry.ListText(), "  7Van");
}

}  // namespace
