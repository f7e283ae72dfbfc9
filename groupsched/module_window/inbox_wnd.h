// CInboxWnd: the module window's inbox area, which is to show the requests that wait for the user's answer.
#pragma once

#include "groupsched/module_window/module_area_wnd.h"

#pragma GCC visibility push(hidden)

class CInboxWnd : public CModuleAreaWnd {
public:
    CInboxWnd() : CModuleAreaWnd("Inbox") {}
};

#pragma GCC visibility pop
