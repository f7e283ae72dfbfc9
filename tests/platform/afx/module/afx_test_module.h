// A shared library with its own copy of the class library, as each deliverable module has.
#pragma once

#include "win/types.h"

class CWinApp;

#define AFX_TEST_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

// The module's own application object, instance and title.
AFX_TEST_MODULE_EXPORT CWinApp* AfxTestModuleApp();
AFX_TEST_MODULE_EXPORT HINSTANCE AfxTestModuleInstance();
AFX_TEST_MODULE_EXPORT LPCSTR AfxTestModuleAppName();
// A child window made by the module's own window object; it answers kModulePing with
// kModulePingAnswer + wParam.
AFX_TEST_MODULE_EXPORT HWND AfxTestModuleCreateWindow(HWND parent);
// Whether the module has a permanent object for the window.
AFX_TEST_MODULE_EXPORT BOOL AfxTestModuleHasPermanent(HWND hWnd);

constexpr UINT kModulePing = 0x0400 + 9;
constexpr LRESULT kModulePingAnswer = 1000;
constexpr UINT kModuleTitleString = 0xE000;
