// Each module has its own application object, instance, resources and window objects: a window
// another module made is only a temporary object here, and its messages go to that module's map.
#include <gtest/gtest.h>

#include "afx_test_support.h"
#include "module/afx_test_module.h"

namespace {

TEST(ModuleState, EachModuleHasItsOwnApplicationInstanceAndTitle) {
    CWinApp app("Afx Tests");
    EXPECT_EQ(AfxGetApp(), &app);
    ASSERT_NE(AfxTestModuleApp(), nullptr);
    EXPECT_NE(AfxTestModuleApp(), &app);
    EXPECT_NE(AfxTestModuleInstance(), AfxGetInstanceHandle());
    EXPECT_EQ(layer::InstanceOfAddress(reinterpret_cast<const void*>(&AfxTestModuleApp)), AfxTestModuleInstance());
    EXPECT_STREQ(app.GetAppName(), "Afx Tests");
    EXPECT_STREQ(AfxTestModuleAppName(), "Corvan Mail Windows Application") << "from the module's own strings";
    CString here;
    here.LoadString(kModuleTitleString);
    EXPECT_STRNE(here, "Corvan Mail Windows Application") << "the module's strings are not this module's";
}

TEST(ModuleState, AnotherModulesWindowIsATemporaryObjectHere) {
    HWND parent = ::CreateWindow("static", "parent", WS_OVERLAPPED, 0, 0, 100, 100, NULL, NULL, NULL, nullptr);
    HWND theirs = AfxTestModuleCreateWindow(parent);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(AfxTestModuleHasPermanent(theirs));
    EXPECT_EQ(CWnd::FromHandlePermanent(theirs), nullptr);
    CWnd* here = CWnd::FromHandle(theirs);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->SendMessage(kModulePing, 5), kModulePingAnswer + 5) << "answered by the module's message map";

    CWnd wrapper;  // this module's own permanent object, without subclassing
    ASSERT_TRUE(wrapper.Attach(theirs));
    EXPECT_TRUE(AfxTestModuleHasPermanent(theirs)) << "the module keeps its object";
    EXPECT_EQ(wrapper.SendMessage(kModulePing, 1), kModulePingAnswer + 1);
    wrapper.Detach();
    ::DestroyWindow(parent);
    EXPECT_FALSE(AfxTestModuleHasPermanent(theirs));
}

}  // namespace
