// The host's frame window seen through the class library: an MDI frame object attached to the
// host's frame (not subclassing it) with the host's MDI client as its client, so that the mail
// window is made as an MDI child of the host. Destroying the wrapper never destroys the host's
// windows.
#pragma once

#include "afx/frame.h"

#pragma GCC visibility push(hidden)

class CHostFrameWnd : public CMDIFrameWnd {
public:
    CHostFrameWnd(HWND frame, HWND mdiClient);
    ~CHostFrameWnd() override;
};

namespace crvmail {

// g_pHostFrame over the host's frame and client, replacing any earlier one.
void WrapHostFrame(HWND frame, HWND mdiClient);
// Detaches and deletes the wrapper, when there is one.
void ReleaseHostFrame();

}  // namespace crvmail

#pragma GCC visibility pop
