// The host the TEAMCAL module tests load TEAMCAL.DLL under: the shared module test host, answering
// the module's questions with the settings file and the host's current day.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "groupsched/data/connection/connection_texts.h"
#include "in_child.h"
#include "module_test_host.h"
#include "script_checks.h"
#include "win/scripted_user.h"

namespace testsupport {

inline constexpr LONG kHostToday = 46000;
inline constexpr SHORT kWindowNumber = 7;

class TestHost : public ModuleTestHost {
public:
    // The host answers HM_GETINIFILE with settingsFile.
    explicit TestHost(std::string settingsFile, SHORT database = 0)
        : ModuleTestHost({.library = "TEAMCAL.DLL",
                          .frameClass = "TestHostFrame",
                          .notifyExport = "MODULENOTIFICATIONPROC",
                          .windowNumber = kWindowNumber,
                          .left = 10,
                          .top = 20,
                          .right = 410,
                          .bottom = 320,
                          .database = database,
                          .withButton = false,
                          .settingsFile = std::move(settingsFile),
                          .today = kHostToday,
                          .keepsOpenCommands = false}) {}

    void Unload() { FreeLibrary(Library()); }

    SHORT Version() { return Bind<GETCOMPATIBILITYVERSION_PROC>("GETCOMPATIBILITYVERSION")(Params()); }
    // The window of a user who has no site yet: its log-in tells him so (string 47) and it opens
    // offline.
    HWND MakeWindowWithoutSite() {
        layer::script::ExpectBox(teamcal::kNoSitePathString.text).Then(layer::script::Answer(IDOK));
        return MakeWindow();
    }
    HINSTANCE Info(LPSTR title, SHORT titleSize, LPSTR name, SHORT nameSize) {
        return Bind<GETMODULEINFO_PROC>("GETMODULEINFO")(Params(), title, titleSize, name, nameSize);
    }
    SHORT Prompt(UINT id, LPSTR buffer, SHORT size) {
        return Bind<GETMENUITEMSTRING_PROC>("GETMENUITEMSTRING")(Params(), id, buffer, size);
    }
    SHORT MenuTitle(LPSTR buffer, SHORT size) {
        return Bind<GETMENUTITLESTRING_PROC>("GETMENUTITLESTRING")(Params(), HMENU(), HMENU(), buffer, size);
    }
    HMENU Menu() { return Bind<GETMENUHANDLE_PROC>("GETMENUHANDLE")(Params()); }
    SHORT Help(UINT id) { return Bind<PROCESSMENUITEMHELP_PROC>("PROCESSMENUITEMHELP")(Params(), id); }
};

}  // namespace testsupport
