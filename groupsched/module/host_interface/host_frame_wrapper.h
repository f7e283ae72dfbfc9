// The host-frame wrapper: a frame object of the class library attached to the host's frame window
// (not subclassing it), with the host's MDI client as its client. It is the module window's
// parent.
#pragma once

#include "afx/frame.h"

#pragma GCC visibility push(hidden)

// Replaces any earlier wrapper.
void WrapHostFrame(HWND frame, HWND mdiClient);
// Null before OPENMODULE.
CMDIFrameWnd* HostFrameWrapper();
// Detaches the wrapper from the host's window, which stays, and deletes it.
void ReleaseHostFrameWrapper();

#pragma GCC visibility pop
