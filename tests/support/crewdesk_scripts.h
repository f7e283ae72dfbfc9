// Script lines that crewdesk's tests run on its main window: making a site, opening it, adding a
// workgroup.
#pragma once

#include <string>

namespace testsupport {

// File New, with the administrator password "crewdesk", in the directory the chooser shows after
// the chooser lines (none: the directory crewdesk starts in).
inline std::string FileNewScript(const std::string& chooserLines = "") {
    return "menu \"File/New...\"\n"
           "filedialog 1536 \"Create Group Files\"\n" +
           chooserLines +
           "  click 1\n"
           "end\n"
           "dialog 122 \"Create Administrator Password\"\n"
           "  type 1033 \"crewdesk\"\n"
           "  type 1104 \"crewdesk\"\n"
           "  click 1\n"
           "end\n";
}

// File Open of the directory the chooser shows, with the password File New gave it.
inline constexpr char kFileOpenScript[] =
    "menu \"File/Open...\"\n"
    "filedialog 1536 \"Open Group Files\"\n"
    "  click 1\n"
    "end\n"
    "dialog 106 \"Administrator Password\"\n"
    "  type 1006 \"crewdesk\"\n"
    "  click 1\n"
    "end\n";

// Adds a workgroup through its dialog.
inline std::string AddWorkgroupScript(const std::string& name) {
    return "menu \"Workgroup/Add...\"\ndialog 121\n  type 1000 \"" + name + "\"\n  click 1\nend\n";
}

}  // namespace testsupport
