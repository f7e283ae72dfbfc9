// The site user's module window in a child process of its own, as the tests of the window's
// commands use it: the test host loaded and opened with its menu bar, and the window made.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "module_window_probe.h"
#include "pump.h"
#include "site_user_host.h"
#include "test_host.h"

namespace testsupport {

inline constexpr UINT kWorkgroupListId = 1001;

class SiteUserWindowTest : public SiteUserTest {
protected:
    void InWindow(const std::function<void(TestHost&, HWND)>& body) {
        InChild([&] {
            TestHost host(SettingsFile(), Database());
            ASSERT_TRUE(host.Loaded());
            host.Open();
            SetMenu(host.Frame(), host.Menu());
            HWND window = host.MakeWindow();
            ASSERT_TRUE(window);
            PumpMessages();
            body(host, window);
        });
    }
    // The same with the first line, the user's workgroup, selected and expanded.
    void InExpandedWindow(const std::function<void(TestHost&, HWND)>& body) {
        InWindow([&](TestHost& host, HWND window) {
            SendMessage(WorkgroupList(window), LB_SETCURSEL, 0, 0);
            Command(window, kConnectCommand);
            body(host, window);
        });
    }
    static HWND WorkgroupList(HWND window) {
        return GetDlgItem(GetDlgItem(window, kScheduleViewId), static_cast<int>(kWorkgroupListId));
    }

private:
    static constexpr UINT kConnectCommand = 1001;
};

}  // namespace testsupport
