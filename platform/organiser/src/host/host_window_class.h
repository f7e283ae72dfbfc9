// The host's own window classes, registered on first use: a layer reset throws the classes away,
// so they are looked for each time.
#pragma once

#include "win/windows.h"

void RegisterHostWindowClass(const char* className, WNDPROC procedure);
