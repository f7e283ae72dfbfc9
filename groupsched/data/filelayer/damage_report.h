// The damage report: the site files the engine found damaged in this session, kept for the one
// box that names the first. The file layer asks for the engine's notices before it opens a file;
// the module shows the box where a box may be shown (see damaged_file_box.h). Files outside the
// site (the module's and the host's own) are not reported here.
#pragma once

#include <string>

#include "win/resources.h"

namespace teamcal {

inline constexpr layer::StringResource kDamagedSiteFileString{
    60, "The workgroup file %s is damaged.  Ask your workgroup administrator to run Rebuild Files."};

// Has the engine tell the report of every file it finds damaged.
void ListenForDamagedFiles();
// Keeps the path when it names a file of the site that SITEPATH names, no box has been shown yet
// and no other file is waiting.
void NoteDamagedFile(const char* path);
// The box's text for the waiting file, once a session: "" when none waits or the box was shown.
std::string TakeDamagedFileText();

}  // namespace teamcal
