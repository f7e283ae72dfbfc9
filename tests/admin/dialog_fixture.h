// For the administration dialog tests: a site with the document open on it, a visible main
// window to own the dialogs, and small looks at dialogs and the boxes they showed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "admin/dialogs/admin_dialog_resources.h"
#include "admin_site.h"
#include "afx/afxwin.h"
#include "script_checks.h"
#include "win/recorder.h"
#include "win/scripted_user.h"
#include "win/windows.h"
#include "window_texts.h"

namespace testsupport {

namespace script = layer::script;

// A box with this text and caption, answered with OK.
inline script::Expectation& ExpectBoxOk(const std::string& text, const std::string& caption) {
    script::Expectation& box = script::ExpectBox(text);
    box.caption = caption;
    return box.Then(script::Answer(IDOK));
}

// The boxes shown so far, as "caption: text".
inline std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const layer::RecordedEvent& e : layer::RecordedOf("box")) boxes.push_back(e.caption + ": " + e.text);
    return boxes;
}

class AdminDialogTest : public AdminSite {
protected:
    void SetUp() override {
        AdminSite::SetUp();
        HWND window = CreateWindow("static", "CREWDESK", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kMainLeft, kMainTop,
                                   kMainWidth, kMainHeight, HWND(), HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(IsWindow(window));
        main_.Attach(window);
    }
    void TearDown() override {
        HWND window = main_.Detach();
        DestroyWindow(window);
    }

    WGMEMBER Stored(const char* name) {
        WGMEMBER member;
        EXPECT_TRUE(doc_.GetMember(name, &member)) << name;
        return member;
    }

    // Every file of the site with its bytes.
    std::map<std::string, std::string> SiteContents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(site_.Site())) {
            std::string name = entry.path().filename().string();
            files[name] = site_.Bytes(name.c_str());
        }
        return files;
    }

    static constexpr int kMainLeft = 100;
    static constexpr int kMainTop = 80;
    static constexpr int kMainWidth = 600;
    static constexpr int kMainHeight = 400;

    CWnd main_;
};

}  // namespace testsupport
