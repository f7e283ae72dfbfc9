// COutboxWnd: the module window's outbox area, which is to show the requests the user has sent.
#pragma once

#include "groupsched/module_window/module_area_wnd.h"

#pragma GCC visibility push(hidden)

class COutboxWnd : public CModuleAreaWnd {
public:
    COutboxWnd() : CModuleAreaWnd("Outbox") {}
};

#pragma GCC visibility pop
