// The Member menu on a real site: adding users and resources (and the limits that refuse them),
// editing and deleting the member selected in the list with the focus, and the user who owns
// resources and cannot go.
#include "frame_fixture.h"

namespace {

using namespace testsupport;

const SiteContents kSite{{"Sales"}, {"Ann", "Bob"}, {"Beamer:Ann"}, {"Ann>Sales"}};
const char kMemberLimit[] =
    "Reached the maximum number of members\r\nallowed.  Delete either a user or a resource\r\nand try again.";

class MemberCommands : public AdminFrameTest {
protected:
    void OpenWith(const SiteContents& contents) {
        site = MakeSite("site", contents);
        OpenSite(site);
        ASSERT_TRUE(doc_->IsOpen());
        layer::ClearRecording();
    }
    bool AtSite(const char* name) {
        WGMEMBER member;
        return doc_->GetMember(name, &member) != 0;
    }
    static Names Numbered(const std::string& stem, int count, const std::string& suffix = "") {
        Names names;
        for (int i = 0; i < count; ++i) names.push_back(stem + (i < 10 ? "0" : "") + std::to_string(i) + suffix);
        return names;
    }

    std::string site;
};

TEST_F(MemberCommands, ANewUserIsShownSelectedInUnassignedMembers) {
    OpenWith(kSite);
    script::ExpectDialog(107).Type(1000, "Zed").Click(IDOK);
    Choose(ID_ADMIN_ADD_USER);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(AtSite("Zed"));
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Beamer/1", "Bob/0", "Zed/0"}));
    EXPECT_EQ(SelectedText(view_->m_unassignedList), "Zed");
    EXPECT_EQ(::GetFocus(), view_->m_unassignedList.m_hWnd);
}

TEST_F(MemberCommands, ANewResourceIsShownWithItsType) {
    OpenWith(kSite);
    script::ExpectDialog(108).Type(1016, "Van").Click(IDOK);
    Choose(ID_ADMIN_ADD_RESOURCE);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(AtSite("Van"));
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Beamer/1", "Bob/0", "Van/1"}));
    EXPECT_EQ(SelectedText(view_->m_unassignedList), "Van");
}

TEST_F(MemberCommands, ControlUAndControlRAddAUserAndAResource) {
    OpenWith(kSite);
    for (const auto& [key, dialog] : {std::pair{'U', 107}, std::pair{'R', 108}}) {
        SCOPED_TRACE(key);
        script::ExpectDialog(dialog).Click(IDCANCEL);
        layer::input::KeyDown(VK_CONTROL);
        layer::input::PressKey(key);
        layer::input::KeyUp(VK_CONTROL);
        Pump();
        EXPECT_SCRIPT_DONE();
    }
}

// A resource needs an owner: the user count is tested before the member limit.
TEST_F(MemberCommands, AddingIsRefusedWithoutAnOwnerOrBeyondTheMemberLimit) {
    struct Case {
        const char* what;
        Names users;
        Names resources;
        UINT command;
        const char* text;
        const char* caption;
    };
    Names owned;
    for (const std::string& name : Numbered("Room ", kMaxMembers - 1)) owned.push_back(name + ":Ann");
    const Case cases[] = {
        {"no user", {}, {}, ID_ADMIN_ADD_RESOURCE,
         "Resources require owners.  Cannot add a resource\r\nuntil at least one user is added first.",
         "Cannot Add Resource"},
        {"full of users", Numbered("User ", kMaxMembers), {}, ID_ADMIN_ADD_USER, kMemberLimit, "Cannot Add User"},
        {"full of users", Numbered("User ", kMaxMembers), {}, ID_ADMIN_ADD_RESOURCE, kMemberLimit,
         "Cannot Add Resource"},
        {"one user and his resources", {"Ann"}, owned, ID_ADMIN_ADD_USER, kMemberLimit, "Cannot Add User"},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.command));
        OpenSite(MakeSite("site" + std::to_string(made++), {{}, c.users, c.resources, {}}));
        layer::ClearRecording();
        ExpectBoxAnswer(c.text, c.caption, IDOK);
        Choose(c.command);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONHAND);
    }
}

TEST_F(MemberCommands, EnterEditsTheSelectedMemberOfTheListWithTheFocus) {
    OpenWith(kSite);
    view_->m_assignedList.SetFocus();
    script::ExpectDialog(107)
        .Inspect("Ann's record", [](HWND dialog) {
            char name[64] = {};
            ::GetDlgItemText(dialog, 1000, name, sizeof name);
            EXPECT_STREQ(name, "Ann");
        })
        .Type(1000, "Anna")
        .Click(IDOK);
    script::ExpectBoxContaining("The name change from Ann to Anna").Then(script::Answer(IDOK));
    layer::input::PressKey(VK_RETURN);
    Pump();
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(MemberEntries(view_->m_assignedList), (Names{"Anna/0"}));
    EXPECT_EQ(SelectedText(view_->m_assignedList), "Anna");
    EXPECT_EQ(::GetFocus(), view_->m_assignedList.m_hWnd);
    EXPECT_TRUE(AtSite("Anna"));
    EXPECT_FALSE(AtSite("Ann"));

    view_->m_unassignedList.SetFocus();
    view_->m_unassignedList.SetCurSel(0);
    script::ExpectDialog(108).Click(IDCANCEL);
    Choose(ID_ADMIN_EDIT_MEMBER);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Beamer/1", "Bob/0"}));
    EXPECT_EQ(::GetFocus(), view_->m_unassignedList.m_hWnd);
}

TEST_F(MemberCommands, DeleteAsksFirstAndNoKeepsTheMember) {
    OpenWith(kSite);
    view_->m_unassignedList.SetFocus();
    view_->m_unassignedList.SelectString(-1, "Bob");
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        ExpectBoxAnswer("Are you sure you want to delete member Bob?", "Delete Member", answer);
        layer::input::PressKey(VK_DELETE);
        Pump();
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(AtSite("Bob"), answer == IDNO);
        EXPECT_EQ(::GetFocus(), view_->m_unassignedList.m_hWnd);
    }
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), (Names{"Beamer/1"}));
}

// However many resources he owns, the owner stays; the box lists as many as fit and always ends
// with its closing lines.
TEST_F(MemberCommands, AUserWhoOwnsResourcesIsNeverDeleted) {
    const std::string closing = "\n\rCannot delete this user until each resource is\n\rre-assigned to a new owner.";
    struct Case {
        const char* what;
        Names resources;
        std::size_t listed;
    };
    Names longNames;
    for (const std::string& name : Numbered(std::string(25, 'R'), kMaxMembers - 1)) longNames.push_back(name);
    // 57 characters of opening and 30 a line: 13 lines reach the 441 that leave room for the closing.
    const Case cases[] = {{"two", {"Beamer", "Van"}, 2}, {"as many as the site takes", longNames, 13}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Names resources;
        for (const std::string& name : c.resources) resources.push_back(name + ":Ann");
        OpenSite(MakeSite("site" + std::to_string(made++), {{}, {"Ann"}, resources, {}}));
        view_->m_unassignedList.SetFocus();
        view_->m_unassignedList.SelectString(-1, "Ann");
        layer::ClearRecording();
        script::ExpectBoxContaining("User Ann is the owner of the following resource(s):\n\r\n\r")
            .Then(script::Answer(IDOK));
        Choose(ID_ADMIN_DELETE_MEMBER);
        EXPECT_SCRIPT_DONE();
        ASSERT_EQ(layer::RecordedOf("box").size(), 1u);
        const layer::RecordedEvent box = layer::RecordedOf("box")[0];
        EXPECT_EQ(box.caption, "Cannot Delete User");
        EXPECT_EQ(box.flags & MB_ICONMASK, MB_ICONHAND);
        ASSERT_GE(box.text.size(), closing.size());
        EXPECT_EQ(box.text.substr(box.text.size() - closing.size()), closing);
        EXPECT_LT(box.text.size() - closing.size() - box.text.rfind('\t'), 40u);
        std::size_t listed = 0;
        for (char ch : box.text) listed += ch == '\t';
        EXPECT_EQ(listed, c.listed);
        EXPECT_LT(box.text.size(), 518u + 40u);
        for (std::size_t i = 0; i < c.listed; ++i)
            EXPECT_NE(box.text.find("\t" + c.resources[i] + "\n\r"), std::string::npos) << c.resources[i];
        EXPECT_TRUE(AtSite("Ann"));
    }
}

}  // namespace
