// Paths as the system writes them ("C:\SITE\wgappt.fil", "..\x") mapped onto this file system.
#pragma once

#include <string>

namespace layer {

// Maps a system path to a POSIX path: '\' becomes '/', a drive prefix ("C:") is dropped, a relative
// path is taken from the layer's current directory, and each existing component is matched without
// regard to case (the first match in byte order wins). Components that do not exist yet keep the
// case they were given. A trailing separator is kept.
std::string MapPath(const char* systemPath);
// The same path without a look at the disk: every component as given. It is MapPath's answer
// whenever the path exists as spelled.
std::string SpelledPath(const char* systemPath);

// The layer's current directory (absolute, no trailing separator except for "/"). It starts as the
// process's working directory; changing it does not change the process's.
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& systemPath);

}  // namespace layer
