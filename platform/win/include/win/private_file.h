// Files that are the user's alone: settings files holding log-in names, password hashes and
// protected passwords.
#pragma once

namespace layer {

// Makes the file (a system path, mapped as every file name is) when missing, empty and with mode
// 0600, and takes group and other access away from one that has them. The profile writer keeps
// the mode when it rewrites the file, so a file made private first stays private. False for
// anything but a regular file of the user's own.
bool MakePrivateFile(const char* systemPath);

}  // namespace layer
