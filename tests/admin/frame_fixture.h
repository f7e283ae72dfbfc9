// For the main window and view tests: CREWDESK's application started on a fresh layer (main
// window, empty document, form view), real temporary sites filled through a document of their
// own, and the person at the keyboard choosing menu commands and answering the connection dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/app/admin_app.h"
#include "admin/crewdesk_ids.h"
#include "admin/frame/admin_win.h"
#include "admin/view/workgroup_view.h"
#include "groupsched/data/connection/connection_resources.h"
#include "member_samples.h"
#include "script_checks.h"
#include "site_directory.h"
#include "win/input.h"
#include "win/recorder.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace testsupport {

namespace script = layer::script;
using Names = std::vector<std::string>;

// What a site holds when a test starts: workgroups, users, resources ("name:owner") and
// assignments ("member>workgroup").
struct SiteContents {
    Names workgroups;
    Names users;
    Names resources;
    Names assignments;
    const char* adminPassword = "";
};

// "name/type" of every entry of a member list, in its order.
inline Names MemberEntries(const CListBox& list) {
    Names entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        entries.push_back(text.str() + "/" + std::to_string(list.GetItemData(i)));
    }
    return entries;
}

inline Names ComboEntries(const CComboBox& list) {
    Names entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        entries.push_back(text.str());
    }
    return entries;
}

inline std::string SelectedText(const CListBox& list) {
    CString text;
    if (list.GetCurSel() >= 0) list.GetText(list.GetCurSel(), text);
    return text.str();
}

inline std::string SelectedText(const CComboBox& list) {
    CString text;
    if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
    return text.str();
}

// The boxes shown so far, as "caption: text".
inline Names ShownBoxes() {
    Names boxes;
    for (const layer::RecordedEvent& e : layer::RecordedOf("box")) boxes.push_back(e.caption + ": " + e.text);
    return boxes;
}

// The help contexts opened so far.
inline std::vector<ULONG_PTR> HelpContexts() {
    std::vector<ULONG_PTR> contexts;
    for (const layer::RecordedEvent& e : layer::RecordedOf("help"))
        if (e.flags == HELP_CONTEXT) contexts.push_back(static_cast<ULONG_PTR>(e.value));
    return contexts;
}

// A box with the text and caption, answered with the button.
inline script::Expectation& ExpectBoxAnswer(const std::string& text, const std::string& caption, int button) {
    script::Expectation& box = script::ExpectBox(text);
    box.caption = caption;
    return box.Then(script::Answer(button));
}

class AdminFrameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app_.InitInstance());
        frame_ = dynamic_cast<CAdminWin*>(app_.m_pMainWnd);
        ASSERT_NE(frame_, nullptr);
        view_ = frame_->GetWorkgroupView();
        doc_ = frame_->GetWorkgroupDoc();
        ASSERT_NE(view_, nullptr);
        ASSERT_NE(doc_, nullptr);
    }
    void TearDown() override {
        app_.CloseAllDocuments(FALSE);
        app_.ExitInstance();
        MSG msg;
        while (::PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        }
    }

    // Every message waiting, the application's PreTranslateMessage first, as its loop does. A
    // WM_QUIT stays queued.
    static void Pump() {
        MSG msg;
        for (int n = 0; n < 100000 && ::PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE); ++n) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            if (AfxGetApp()->PreTranslateMessage(&msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    // The person picks the command from the main window's menu bar (or presses F1 over it), and
    // what it posts is handled.
    void Choose(UINT command, bool help = false) {
        script::ModalInfo info;
        info.window = frame_->m_hWnd;
        const std::string failure =
            (help ? script::MenuItemHelp(command) : script::PickMenuItem(command)).perform(info);
        EXPECT_EQ(failure, "") << command;
        Pump();
    }

    // The person does this on the form (a click on one of its controls, keys into the focus),
    // and what it posts is handled.
    void OnForm(const script::Action& action) {
        script::ModalInfo info;
        info.window = view_->m_hWnd;
        EXPECT_EQ(action.perform(info), "") << action.description;
        Pump();
    }

    // The menu's state of the command, as the menu shows it once its pop-ups are opened.
    bool MenuEnabled(UINT command) {
        const int state = MenuState(::GetMenu(frame_->m_hWnd), command);
        EXPECT_GE(state, 0) << command << " is not on the menu";
        return state == 1;
    }

    // A directory of its own under the test's root, and a site in it.
    std::string Directory(const std::string& name) {
        const std::filesystem::path path = site_.Root() / name;
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }
    std::string MakeSite(const std::string& name, const SiteContents& contents) {
        const std::string directory = Directory(name);
        EXPECT_TRUE(SAVEWORKGROUPPASSWORD(contents.adminPassword, directory.c_str()));
        CWorkgroupDoc doc;
        EXPECT_EQ(doc.OpenWorkgroup(directory.c_str(), 0), kOpened);
        for (const std::string& workgroup : contents.workgroups) EXPECT_EQ(doc.AddWorkgroup(workgroup.c_str()), 1);
        for (const std::string& user : contents.users) {
            WGMEMBER record = User(user.c_str());
            EXPECT_EQ(doc.AddUser(&record), 1) << user;
        }
        for (const std::string& resource : contents.resources) {
            const std::size_t colon = resource.find(':');
            WGMEMBER record = Resource(resource.substr(0, colon).c_str(), resource.substr(colon + 1).c_str());
            EXPECT_EQ(doc.AddResource(&record), 1) << resource;
        }
        for (const std::string& assignment : contents.assignments) {
            const std::size_t arrow = assignment.find('>');
            EXPECT_TRUE(doc.AssignMember(assignment.substr(0, arrow).c_str(), assignment.substr(arrow + 1).c_str()));
        }
        return directory;
    }

    // The person's part of File Open on the directory: the chooser starts in the current
    // directory and takes it; a site with a password is given this one.
    static void ExpectOpen(const std::string& directory, const char* password = nullptr) {
        ASSERT_TRUE(layer::SetCurrentDirectory(directory));
        script::Expectation& chooser = script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY);
        chooser.caption = "Open Group Files";
        chooser.Click(IDOK);
        if (password != nullptr) script::ExpectDialog(106).Type(1006, password).Click(IDOK);
    }
    void OpenSite(const std::string& directory, const char* password = nullptr) {
        ExpectOpen(directory, password);
        Choose(ID_ADMIN_FILE_OPEN);
    }

    SiteDirectory site_;
    CAdminApp app_;
    CAdminWin* frame_ = nullptr;
    CWorkgroupView* view_ = nullptr;
    CWorkgroupDoc* doc_ = nullptr;

private:
    // 1 enabled, 0 greyed, -1 not in this menu; each pop-up gets its WM_INITMENUPOPUP first.
    int MenuState(HMENU menu, UINT command) {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            if (HMENU popup = ::GetSubMenu(menu, i)) {
                frame_->SendMessage(WM_INITMENUPOPUP, popup.value(), MAKELPARAM(i, FALSE));
                if (const int state = MenuState(popup, command); state >= 0) return state;
            } else if (::GetMenuItemID(menu, i) == command) {
                return (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) ? 0 : 1;
            }
        }
        return -1;
    }
};

}  // namespace testsupport
