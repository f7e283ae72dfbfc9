// This module's state and its maps from window and menu handles to objects.
#include "afx/gdi.h"
#include "afx/globals.h"
#include "afx/menu.h"
#include "afx/wnd.h"
#include "module_state.h"
#include "win/layer.h"

namespace afx_internal {

ModuleState& State() {
    static ModuleState state;
    return state;
}

namespace {

// The permanent object of the handle, else a temporary one of the class asked for (a temporary
// one of a less derived class is replaced, and kept until idle time for callers that hold it).
template <class Handle, class Object>
Object* FromHandleIn(HandleMap<Handle, Object>& map, Handle Object::*handleMember, Handle h,
                     const CRuntimeClass* pClass, Object* (*make)()) {
    if (!h) return nullptr;
    if (Object* permanent = map.FindPermanent(h)) return permanent;
    auto existing = map.temporary.find(h);
    if (existing != map.temporary.end()) {
        if (existing->second->IsKindOf(pClass)) return existing->second.get();
        map.retired.push_back(std::move(existing->second));
        map.temporary.erase(existing);
    }
    std::unique_ptr<Object> object(make());
    (*object).*handleMember = h;
    Object* made = object.get();
    map.temporary.emplace(h, std::move(object));
    return made;
}

template <class Handle, class Object>
BOOL AttachIn(HandleMap<Handle, Object>& map, Handle Object::*handleMember, Object& object, Handle h) {
    if (!h || object.*handleMember || map.FindPermanent(h)) return FALSE;
    if (auto temporary = map.temporary.find(h); temporary != map.temporary.end()) {
        (*temporary->second).*handleMember = Handle();
        map.temporary.erase(temporary);
    }
    map.permanent.emplace(h, &object);
    object.*handleMember = h;
    return TRUE;
}

template <class Handle, class Object>
Handle DetachIn(HandleMap<Handle, Object>& map, Handle Object::*handleMember, Object& object) {
    Handle h = object.*handleMember;
    if (auto it = map.permanent.find(h); it != map.permanent.end() && it->second == &object) map.permanent.erase(it);
    object.*handleMember = Handle();
    return h;
}

// Temporary objects never own their handles: they let go before they are deleted.
template <class Handle, class Object>
void DeleteTemporaries(HandleMap<Handle, Object>& map, Handle Object::*handleMember) {
    auto temporaries = std::move(map.temporary);
    auto retired = std::move(map.retired);
    map.temporary.clear();
    map.retired.clear();
    for (auto& [handle, object] : temporaries) (*object).*handleMember = Handle();
    for (auto& object : retired) (*object).*handleMember = Handle();
}

// After a layer reset every handle is gone: permanent objects are let go, temporary ones deleted.
template <class Handle, class Object>
void ForgetAll(HandleMap<Handle, Object>& map, Handle Object::*handleMember) {
    auto permanent = std::move(map.permanent);
    map.permanent.clear();
    for (auto& [handle, object] : permanent) (*object).*handleMember = Handle();
    DeleteTemporaries(map, handleMember);
}

const layer::ResetPart reset{[] {
    ModuleState& state = State();
    ForgetAll(state.windows, &CWnd::m_hWnd);
    ForgetAll(state.menus, &CMenu::m_hMenu);
    ForgetAll(state.dcs, &CDC::m_hDC);
    ForgetAll(state.gdiObjects, &CGdiObject::m_hObject);
    state.windowBeingCreated = nullptr;
    state.dialogBeingCreated = nullptr;
    state.currentMessage = MSG{};
    state.waitCursorCount = 0;
    state.cursorBeforeWait = HCURSOR();
}};

}  // namespace
}  // namespace afx_internal

using afx_internal::State;

CWnd* CWnd::FromHandleOfClass(HWND hWnd, const CRuntimeClass* pClass, CWnd* (*make)()) {
    return afx_internal::FromHandleIn(State().windows, &CWnd::m_hWnd, hWnd, pClass, make);
}
CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return State().windows.FindPermanent(hWnd); }
BOOL CWnd::Attach(HWND hWndNew) { return afx_internal::AttachIn(State().windows, &CWnd::m_hWnd, *this, hWndNew); }
HWND CWnd::Detach() { return afx_internal::DetachIn(State().windows, &CWnd::m_hWnd, *this); }

CMenu* CMenu::FromHandle(HMENU hMenu) {
    return afx_internal::FromHandleIn(State().menus, &CMenu::m_hMenu, hMenu, RUNTIME_CLASS(CMenu),
                                      +[]() { return new CMenu; });
}
BOOL CMenu::Attach(HMENU hMenu) { return afx_internal::AttachIn(State().menus, &CMenu::m_hMenu, *this, hMenu); }
HMENU CMenu::Detach() { return afx_internal::DetachIn(State().menus, &CMenu::m_hMenu, *this); }

CDC* CDC::FromHandle(HDC hDC) {
    return afx_internal::FromHandleIn(State().dcs, &CDC::m_hDC, hDC, RUNTIME_CLASS(CDC), +[]() { return new CDC; });
}
BOOL CDC::Attach(HDC hDC) { return afx_internal::AttachIn(State().dcs, &CDC::m_hDC, *this, hDC); }
HDC CDC::Detach() { return afx_internal::DetachIn(State().dcs, &CDC::m_hDC, *this); }

CGdiObject* CGdiObject::FromHandleOfClass(HGDIOBJ hObject, const CRuntimeClass* pClass, CGdiObject* (*make)()) {
    return afx_internal::FromHandleIn(State().gdiObjects, &CGdiObject::m_hObject, hObject, pClass, make);
}
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    return afx_internal::AttachIn(State().gdiObjects, &CGdiObject::m_hObject, *this, hObject);
}
HGDIOBJ CGdiObject::Detach() { return afx_internal::DetachIn(State().gdiObjects, &CGdiObject::m_hObject, *this); }

void AfxDeleteTempMaps() {
    afx_internal::DeleteTemporaries(State().windows, &CWnd::m_hWnd);
    afx_internal::DeleteTemporaries(State().menus, &CMenu::m_hMenu);
    afx_internal::DeleteTemporaries(State().dcs, &CDC::m_hDC);
    afx_internal::DeleteTemporaries(State().gdiObjects, &CGdiObject::m_hObject);
}
