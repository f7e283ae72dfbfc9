// The state of the class library in one module: its application object, the maps from handles
// to the objects of this module that wrap them, the window being created, the current message.
// Each program and module links its own copy of the library, so each has its own state.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "win/types.h"

class CWinApp;
class CWnd;
class CMenu;
class CDC;
class CGdiObject;

namespace afx_internal {

// Permanent objects are attached by their owners; temporary ones are made by FromHandle for
// handles nobody attached, and deleted at idle time.
template <class Handle, class Object>
struct HandleMap {
    std::unordered_map<Handle, Object*> permanent;
    std::unordered_map<Handle, std::unique_ptr<Object>> temporary;
    // Temporary objects replaced by one of a more derived class; deleted with the others.
    std::vector<std::unique_ptr<Object>> retired;

    Object* FindPermanent(Handle h) const {
        auto it = permanent.find(h);
        return it == permanent.end() ? nullptr : it->second;
    }
    Object* FindTemporary(Handle h) const {
        auto it = temporary.find(h);
        return it == temporary.end() ? nullptr : it->second.get();
    }
};

struct ModuleState {
    CWinApp* app = nullptr;
    HINSTANCE resourceHandle;
    HandleMap<HWND, CWnd> windows;
    HandleMap<HMENU, CMenu> menus;
    HandleMap<HDC, CDC> dcs;
    HandleMap<HGDIOBJ, CGdiObject> gdiObjects;
    CWnd* windowBeingCreated = nullptr;  // attached at its first message to AfxWndProc
    CWnd* dialogBeingCreated = nullptr;  // attached at its first message to the dialog procedure
    MSG currentMessage;                   // the message the innermost window procedure is handling
    int waitCursorCount = 0;
    HCURSOR cursorBeforeWait;
};

ModuleState& State();

}  // namespace afx_internal
