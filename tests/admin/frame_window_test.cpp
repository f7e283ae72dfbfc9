// The main window as it starts: its caption and style, its size fitted to the form, the empty
// view with no site open, and which commands each state of the window allows.
#include <set>

#include "frame_fixture.h"

namespace {

using namespace testsupport;

TEST_F(AdminFrameTest, TheWindowKeepsItsTitleAndHasNoMaximizeBox) {
    CString caption;
    frame_->GetWindowText(caption);
    EXPECT_STREQ(caption, "Workgroup Administration");
    EXPECT_EQ(frame_->GetStyle(), 0x10CE0000u);
    EXPECT_FALSE(frame_->GetStyle() & WS_MAXIMIZEBOX);
    EXPECT_TRUE(::IsWindowVisible(frame_->m_hWnd));
    EXPECT_TRUE(CRuntimeClass::FromName("CAdminWin")->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_TRUE(CRuntimeClass::FromName("CWorkgroupView")->IsDerivedFrom(RUNTIME_CLASS(CFormView)));
}

TEST_F(AdminFrameTest, TheClientAreaHasTheSizeOfTheForm) {
    CRect client, view;
    frame_->GetClientRect(&client);
    view_->GetClientRect(&view);
    EXPECT_EQ(client.Width(), view.Width());
    EXPECT_EQ(client.Height(), view.Height());
    // The form's template is 313 x 188 dialog units (within a pixel of rounding).
    CRect form(0, 0, 313, 188);
    ::MapDialogRect(view_->m_hWnd, &form);
    EXPECT_NEAR(client.Width(), form.Width(), 1);
    EXPECT_NEAR(client.Height(), form.Height(), 1);
}

TEST_F(AdminFrameTest, ItStartsWithNoSiteAndEmptyLists) {
    EXPECT_FALSE(doc_->IsOpen());
    EXPECT_EQ(view_->m_workgroupList.GetCount(), 0);
    EXPECT_EQ(view_->m_assignedList.GetCount(), 0);
    EXPECT_EQ(view_->m_unassignedList.GetCount(), 0);
    EXPECT_FALSE(view_->m_assignButton.IsWindowEnabled());
    EXPECT_FALSE(view_->m_unassignButton.IsWindowEnabled());
}

// The menu as lines: a pop-up's text with its items indented below it, "-" for a separator.
void MenuLines(HMENU menu, const std::string& indent, Names& lines) {
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        ::GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        HMENU popup = ::GetSubMenu(menu, i);
        // A pop-up's state holds its item count in the high byte, not the item's flags.
        const bool separator = !popup && (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR);
        lines.push_back(indent + (separator ? "-" : text));
        if (popup) MenuLines(popup, indent + "  ", lines);
    }
}

TEST_F(AdminFrameTest, TheMenuHoldsTheProgramsCommands) {
    Names lines;
    MenuLines(::GetMenu(frame_->m_hWnd), "", lines);
    const Names expected = {
        "&File",
        "  &New...",
        "  &Open...",
        "  -",
        "  &Change Password...",
        "  &Rebuild Files",
        "  &Purge Appointments...",
        "  -",
        "  E&xit\tAlt+F4",
        "&Workgroup",
        "  &Add...\tCtrl+W",
        "  &Edit...",
        "  &Delete",
        "  -",
        "  A&ssign\tShift+<",
        "  &Unassign\tShift+>",
        "&Member",
        "  &Add",
        "    &User...\tCtrl+U",
        "    &Resource...\tCtrl+R",
        "  &Edit...\tEnter",
        "  &Delete\tDel",
        "&Help",
        "  &Contents...\tF1",
        "  -",
        "  &About Workgroup Administration...",
    };
    EXPECT_EQ(lines, expected);
}

const UINT kAllCommands[] = {
    ID_ADMIN_FILE_NEW,         ID_ADMIN_FILE_OPEN,       ID_ADMIN_CHANGE_PASSWORD, ID_ADMIN_REBUILD,
    ID_ADMIN_PURGE,            ID_ADMIN_EXIT,            ID_ADMIN_ADD_WORKGROUP,   ID_ADMIN_EDIT_WORKGROUP,
    ID_ADMIN_DELETE_WORKGROUP, ID_ADMIN_ASSIGN,          ID_ADMIN_UNASSIGN,        ID_ADMIN_ADD_USER,
    ID_ADMIN_ADD_RESOURCE,     ID_ADMIN_EDIT_MEMBER,     ID_ADMIN_DELETE_MEMBER,   ID_ADMIN_HELP_CONTENTS,
    ID_ADMIN_ABOUT,
};

const std::set<UINT> kAlways = {ID_ADMIN_FILE_NEW, ID_ADMIN_FILE_OPEN, ID_ADMIN_EXIT, ID_ADMIN_HELP_CONTENTS,
                                ID_ADMIN_ABOUT};
const std::set<UINT> kSiteOpen = {ID_ADMIN_CHANGE_PASSWORD, ID_ADMIN_REBUILD, ID_ADMIN_PURGE, ID_ADMIN_ADD_WORKGROUP,
                                  ID_ADMIN_ADD_USER, ID_ADMIN_ADD_RESOURCE};

std::set<UINT> Union(std::initializer_list<std::set<UINT>> sets, std::initializer_list<UINT> more = {}) {
    std::set<UINT> all(more);
    for (const std::set<UINT>& s : sets) all.insert(s.begin(), s.end());
    return all;
}

class CommandEnabling : public AdminFrameTest {
protected:
    void ExpectEnabled(const std::set<UINT>& enabled) {
        for (UINT command : kAllCommands)
            EXPECT_EQ(MenuEnabled(command), enabled.count(command) == 1) << "command " << command;
    }
};

TEST_F(CommandEnabling, EachStateOfTheWindowAllowsItsCommands) {
    SCOPED_TRACE("no site open");
    ExpectEnabled(kAlways);

    const std::string empty = MakeSite("empty", {});
    OpenSite(empty);
    ASSERT_TRUE(doc_->IsOpen());
    {
        SCOPED_TRACE("a site without workgroups or members");
        ExpectEnabled(Union({kAlways, kSiteOpen}));
    }

    const std::string site = MakeSite("site", {{"Sales", "Support"}, {"Ann", "Bob"}, {}, {"Ann>Sales"}});
    OpenSite(site);
    ASSERT_EQ(SelectedText(view_->m_workgroupList), "Sales");
    view_->m_workgroupList.SetFocus();
    {
        SCOPED_TRACE("workgroups and members, the focus in the workgroup list");
        ExpectEnabled(Union({kAlways, kSiteOpen}, {ID_ADMIN_EDIT_WORKGROUP, ID_ADMIN_DELETE_WORKGROUP,
                                                   ID_ADMIN_ASSIGN, ID_ADMIN_UNASSIGN}));
    }
    const std::set<UINT> inMemberList =
        Union({kAlways, kSiteOpen}, {ID_ADMIN_EDIT_WORKGROUP, ID_ADMIN_DELETE_WORKGROUP, ID_ADMIN_ASSIGN,
                                     ID_ADMIN_UNASSIGN, ID_ADMIN_EDIT_MEMBER, ID_ADMIN_DELETE_MEMBER});
    for (CMemberListBox* list : {&view_->m_assignedList, &view_->m_unassignedList}) {
        SCOPED_TRACE(list == &view_->m_assignedList ? "focus in Assigned Members" : "focus in Unassigned Members");
        list->SetFocus();
        ExpectEnabled(inMemberList);
    }
    {
        SCOPED_TRACE("Unassigned Members without a selection");
        view_->m_unassignedList.SetCurSel(-1);
        std::set<UINT> expected = inMemberList;
        expected.erase(ID_ADMIN_ASSIGN);
        expected.erase(ID_ADMIN_EDIT_MEMBER);
        expected.erase(ID_ADMIN_DELETE_MEMBER);
        ExpectEnabled(expected);
    }
}

TEST_F(CommandEnabling, AGreyedCommandDoesNothingFromItsAcceleratorEither) {
    layer::input::KeyDown(VK_CONTROL);
    layer::input::PressKey('W');
    layer::input::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_SCRIPT_DONE();  // no Add Workgroup dialog without a site
}

}  // namespace
