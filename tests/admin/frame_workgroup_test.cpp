// The Workgroup menu on a real site: adding, renaming and deleting workgroups, and moving members
// into and out of the selected workgroup by menu, accelerator and arrow button.
#include "frame_fixture.h"

namespace {

using namespace testsupport;

const SiteContents kSalesAndSupport{
    {"Sales", "Support"}, {"Ann", "Bob", "Carl"}, {"Beamer:Ann"}, {"Ann>Sales", "Beamer>Sales", "Bob>Support"}};

class WorkgroupCommands : public AdminFrameTest {
protected:
    void SetUp() override {
        AdminFrameTest::SetUp();
        site = MakeSite("site", kSalesAndSupport);
        OpenSite(site);
        ASSERT_TRUE(doc_->IsOpen());
        layer::ClearRecording();
    }
    Names SiteWorkgroups() {
        CPtrArray names;
        doc_->GetWorkgroupNames(&names);
        Names texts;
        for (int i = 0; i < names.GetSize(); ++i) texts.emplace_back(static_cast<const char*>(names[i]));
        FreeWorkgroupNames(names);
        return texts;
    }
    Names AssignedAtSite(const char* workgroup) {
        CPtrArray items;
        doc_->GetAssignedMembers(&items, workgroup);
        Names texts;
        for (int i = 0; i < items.GetSize(); ++i) texts.emplace_back(static_cast<const SMemberItem*>(items[i])->name);
        FreeMemberItems(items);
        return texts;
    }

    std::string site;
};

TEST_F(WorkgroupCommands, AddShowsTheNewWorkgroupSelectedWithItsEmptyMemberList) {
    script::ExpectDialog(121).Type(1000, "Marketing").Click(IDOK);
    layer::input::KeyDown(VK_CONTROL);
    layer::input::PressKey('W');
    layer::input::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(ComboEntries(view_->m_workgroupList), (Names{"Marketing", "Sales", "Support"}));
    EXPECT_EQ(SelectedText(view_->m_workgroupList), "Marketing");
    EXPECT_EQ(MemberEntries(view_->m_assignedList), Names{});
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Ann/0", "Beamer/1", "Bob/0", "Carl/0"}));
    EXPECT_EQ(SelectedText(view_->m_unassignedList), "Ann");
    EXPECT_TRUE(view_->m_assignButton.IsWindowEnabled());
    EXPECT_FALSE(view_->m_unassignButton.IsWindowEnabled());
    EXPECT_EQ(SiteWorkgroups(), (Names{"Marketing", "Sales", "Support"}));
}

TEST_F(WorkgroupCommands, AddIsRefusedWhenTheSiteHoldsAllTheWorkgroupsItCan) {
    CWorkgroupDoc other;
    ASSERT_EQ(other.OpenWorkgroup(site.c_str(), 0), kOpened);
    for (int i = 2; i < kMaxWorkgroups; ++i) ASSERT_EQ(other.AddWorkgroup(("Group " + std::to_string(i)).c_str()), 1);
    ExpectBoxAnswer(
        "Reached the maximum number of workgroups\r\nallowed.  Delete one or more workgroups\r\nand try again.",
        "Cannot Add Workgroup", IDOK);
    Choose(ID_ADMIN_ADD_WORKGROUP);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONHAND);
    EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONHAND);
}

TEST_F(WorkgroupCommands, EditRenamesTheSelectedWorkgroupAndItsMembersStay) {
    script::ExpectDialog(121)
        .Inspect("the current name", [](HWND dialog) {
            char name[64] = {};
            ::GetDlgItemText(dialog, 1000, name, sizeof name);
            EXPECT_STREQ(name, "Sales");
        })
        .Type(1000, "Revenue")
        .Click(IDOK);
    Choose(ID_ADMIN_EDIT_WORKGROUP);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(ComboEntries(view_->m_workgroupList), (Names{"Revenue", "Support"}));
    EXPECT_EQ(SelectedText(view_->m_workgroupList), "Revenue");
    EXPECT_EQ(MemberEntries(view_->m_assignedList), (Names{"Ann/0", "Beamer/1"}));
    EXPECT_EQ(AssignedAtSite("Revenue"), (Names{"Ann", "Beamer"}));
    EXPECT_TRUE(view_->m_unassignButton.IsWindowEnabled());
}

TEST_F(WorkgroupCommands, DeleteAsksFirstAndNoKeepsTheWorkgroup) {
    struct Case {
        int answer;
        Names left;
    };
    for (const Case& c : {Case{IDNO, {"Sales", "Support"}}, Case{IDYES, {"Support"}}}) {
        SCOPED_TRACE(c.answer);
        layer::ClearRecording();
        ExpectBoxAnswer("Are you sure you want to delete workgroup Sales?", "Delete Workgroup", c.answer);
        Choose(ID_ADMIN_DELETE_WORKGROUP);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONQUESTION);
        EXPECT_EQ(SiteWorkgroups(), c.left);
        EXPECT_EQ(ComboEntries(view_->m_workgroupList), c.left);
        EXPECT_EQ(SelectedText(view_->m_workgroupList), c.left.front());
    }
    EXPECT_EQ(MemberEntries(view_->m_assignedList), (Names{"Bob/0"})) << "refilled for Support";
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Ann/0", "Beamer/1", "Carl/0"}));
}

// Assign and Unassign: by the arrow buttons, the "<" and ">" keys and the menu.
TEST_F(WorkgroupCommands, MembersMoveBetweenTheListsAndTheSite) {
    ASSERT_EQ(SelectedText(view_->m_workgroupList), "Sales");
    OnForm(script::SelectItemText(IDC_UNASSIGNED_MEMBERS, "Carl"));
    OnForm(script::Click(IDC_ASSIGN_BUTTON));
    EXPECT_EQ(MemberEntries(view_->m_assignedList), (Names{"Ann/0", "Beamer/1", "Carl/0"}));
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Bob/0"}));
    EXPECT_EQ(::GetFocus(), view_->m_unassignedList.m_hWnd);
    EXPECT_EQ(AssignedAtSite("Sales"), (Names{"Ann", "Beamer", "Carl"}));

    OnForm(script::TypeKeys("<"));
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), Names{});
    EXPECT_FALSE(view_->m_assignButton.IsWindowEnabled());

    OnForm(script::SelectItemText(IDC_ASSIGNED_MEMBERS, "Beamer"));
    OnForm(script::Click(IDC_UNASSIGN_BUTTON));
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Beamer/1"}));
    EXPECT_EQ(::GetFocus(), view_->m_assignedList.m_hWnd);
    OnForm(script::TypeKeys(">"));
    Choose(ID_ADMIN_UNASSIGN);
    EXPECT_EQ(MemberEntries(view_->m_assignedList), (Names{"Carl/0"}));
    EXPECT_EQ(AssignedAtSite("Sales"), (Names{"Carl"}));
    EXPECT_EQ(AssignedAtSite("Support"), (Names{"Bob"})) << "the other workgroup keeps its members";
    EXPECT_SCRIPT_DONE();
}

TEST_F(WorkgroupCommands, AMemberGoneFromTheSiteCannotBeAssigned) {
    CWorkgroupDoc other;
    ASSERT_EQ(other.OpenWorkgroup(site.c_str(), 0), kOpened);
    ASSERT_TRUE(other.DeleteMember("Bob"));
    OnForm(script::SelectItemText(IDC_UNASSIGNED_MEMBERS, "Bob"));
    ExpectBoxAnswer(
        "Unable to make assignment due to internal errors.\r\nTry closing and restarting the application again.",
        "Cannot Make Assignment", IDOK);
    Choose(ID_ADMIN_ASSIGN);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(AssignedAtSite("Sales"), (Names{"Ann", "Beamer"}));
}

}  // namespace
