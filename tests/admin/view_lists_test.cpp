// The form view's lists on real sites: what each list shows for the selected workgroup, the
// refill when another workgroup is chosen, the arrow buttons' states, double clicks, and the
// limits and name tests the view answers for the document.
#include "frame_fixture.h"

namespace {

using namespace testsupport;

class ViewLists : public AdminFrameTest {};

TEST_F(ViewLists, WithoutWorkgroupsEveryMemberIsUnassignedAndTheArrowsAreGrey) {
    OpenSite(MakeSite("site", {{}, {"Carl", "ann", "Bob"}, {"Beamer:Bob"}, {}}));
    EXPECT_EQ(view_->m_workgroupList.GetCount(), 0);
    EXPECT_EQ(MemberEntries(view_->m_assignedList), Names{});
    // The list sorts its names without regard to case.
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"ann/0", "Beamer/1", "Bob/0", "Carl/0"}));
    EXPECT_EQ(SelectedText(view_->m_unassignedList), "ann");
    EXPECT_FALSE(view_->m_assignButton.IsWindowEnabled());
    EXPECT_FALSE(view_->m_unassignButton.IsWindowEnabled());
}

TEST_F(ViewLists, ChoosingAnotherWorkgroupRefillsBothListsWithTheirFirstEntriesSelected) {
    OpenSite(MakeSite("site", {{"Support", "Sales", "Empty"},
                               {"Ann", "Bob", "Carl"},
                               {"Beamer:Ann"},
                               {"Ann>Sales", "Beamer>Sales", "Bob>Support", "Carl>Support", "Ann>Support"}}));
    struct Case {
        const char* workgroup;
        Names assigned;
        Names unassigned;
    };
    const Case cases[] = {
        {"Empty", {}, {"Ann/0", "Beamer/1", "Bob/0", "Carl/0"}},
        {"Support", {"Ann/0", "Bob/0", "Carl/0"}, {"Beamer/1"}},
        {"Sales", {"Ann/0", "Beamer/1"}, {"Bob/0", "Carl/0"}},
    };
    EXPECT_EQ(ComboEntries(view_->m_workgroupList), (Names{"Empty", "Sales", "Support"}));
    EXPECT_EQ(SelectedText(view_->m_workgroupList), "Empty") << "the first is selected after a fill";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workgroup);
        OnForm(script::DropDownPick(IDC_FORM_WORKGROUP_LIST, c.workgroup));
        EXPECT_EQ(SelectedText(view_->m_workgroupList), c.workgroup);
        EXPECT_EQ(MemberEntries(view_->m_assignedList), c.assigned);
        EXPECT_EQ(MemberEntries(view_->m_unassignedList), c.unassigned);
        EXPECT_EQ(view_->m_assignedList.GetCurSel(), c.assigned.empty() ? LB_ERR : 0);
        EXPECT_EQ(view_->m_unassignedList.GetCurSel(), c.unassigned.empty() ? LB_ERR : 0);
        EXPECT_EQ(view_->m_unassignButton.IsWindowEnabled(), !c.assigned.empty());
        EXPECT_EQ(view_->m_assignButton.IsWindowEnabled(), !c.unassigned.empty());
    }
}

TEST_F(ViewLists, ADoubleClickEditsThatMember) {
    OpenSite(MakeSite("site", {{"Sales"}, {"Ann", "Bob"}, {"Beamer:Ann"}, {"Ann>Sales"}}));
    struct Case {
        int list;
        const char* member;
        int dialog;
    };
    for (const Case& c : {Case{IDC_UNASSIGNED_MEMBERS, "Beamer", 108}, Case{IDC_UNASSIGNED_MEMBERS, "Bob", 107},
                          Case{IDC_ASSIGNED_MEMBERS, "Ann", 107}}) {
        SCOPED_TRACE(c.member);
        CListBox* list = view_->GetDlgItemAs<CListBox>(c.list);
        script::ExpectDialog(c.dialog).Click(IDCANCEL);
        OnForm(script::DoubleClickItem(c.list, list->FindStringExact(-1, c.member)));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(SelectedText(*list), c.member);
    }
}

TEST_F(ViewLists, TheLimitsCountBothMemberListsWhicheverWorkgroupIsSelected) {
    for (int count : {kMaxMembers - 1, kMaxMembers}) {
        SCOPED_TRACE(count);
        Names users, assignments;
        for (int i = 0; i < count; ++i) {
            users.push_back("User " + std::to_string(100 + i));
            if (i % 2 == 0) assignments.push_back(users.back() + ">Sales");
        }
        OpenSite(MakeSite("site" + std::to_string(count), {{"Sales", "Support"}, users, {}, assignments}));
        for (const char* workgroup : {"Sales", "Support"}) {
            SCOPED_TRACE(workgroup);
            OnForm(script::DropDownPick(IDC_FORM_WORKGROUP_LIST, workgroup));
            EXPECT_EQ(view_->HasMaxMembers(), count == kMaxMembers);
        }
    }
}

TEST_F(ViewLists, TheWorkgroupLimitCountsTheWorkgroupList) {
    for (int count : {kMaxWorkgroups - 1, kMaxWorkgroups}) {
        SCOPED_TRACE(count);
        Names workgroups;
        for (int i = 0; i < count; ++i) workgroups.push_back("Group " + std::to_string(100 + i));
        OpenSite(MakeSite("site" + std::to_string(count), {workgroups, {}, {}, {}}));
        EXPECT_EQ(view_->HasMaxWorkgroups(), count == kMaxWorkgroups);
    }
}

// Names are compared as they stand (case counts), over both member lists.
TEST_F(ViewLists, TheNameTestsLookAtWhatTheListsShow) {
    OpenSite(MakeSite("site", {{"Sales"}, {"Ann", "Bob"}, {"Beamer:Ann"}, {"Ann>Sales"}}));
    struct Case {
        const char* name;
        bool memberFree;
        bool workgroupFree;
    };
    const Case cases[] = {
        {"Ann", false, true},   // assigned
        {"Beamer", false, true},  // unassigned
        {"ann", true, true},    {"Sales", true, false}, {"sales", true, true}, {"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view_->IsMemberNameFree(c.name), c.memberFree);
        EXPECT_EQ(view_->IsWorkgroupNameFree(c.name), c.workgroupFree);
    }
}

// An entry too long for the site's names (33 characters) makes every name count as taken.
TEST_F(ViewLists, AnOverlongEntryMakesNoNameFree) {
    OpenSite(MakeSite("site", {{"Sales"}, {"Ann"}, {}, {}}));
    const std::string overlong(33, 'x');
    view_->m_workgroupList.AddString(overlong.c_str());
    view_->m_unassignedList.AddString(overlong.c_str());
    EXPECT_FALSE(view_->IsWorkgroupNameFree("Other"));
    EXPECT_FALSE(view_->IsMemberNameFree("Other"));
}

}  // namespace
