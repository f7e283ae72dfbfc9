// The test module's exports: each call is logged with what the host passed.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "test_module.h"

#ifndef TEST_MODULE_VERSION
#define TEST_MODULE_VERSION 17
#endif

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace testmod {

ModuleState& State() {
    static ModuleState state;
    return state;
}

void Log(const char* format, ...) {
    char text[512] = "testmod: ";
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + 9, sizeof text - 9, format, args);
    va_end(args);
    OutputDebugString(text);
}

namespace {
HINSTANCE Instance() { return layer::InstanceOfAddress(reinterpret_cast<const void*>(&Instance)); }

SHORT CopyText(const char* text, LPSTR buffer, SHORT size) {
    if (buffer == nullptr || size <= 0) return 0;
    std::strncpy(buffer, text, static_cast<std::size_t>(size));
    buffer[size - 1] = '\0';
    return static_cast<SHORT>(std::strlen(buffer));
}
}  // namespace

}  // namespace testmod

using namespace testmod;

MODULE_EXPORT SHORT GETCOMPATIBILITYVERSION(HOSTMODULEPARAMS*) {
    Log("GETCOMPATIBILITYVERSION");
    return TEST_MODULE_VERSION;
}

MODULE_EXPORT SHORT OPENMODULE(HOSTMODULEPARAMS* p) {
    ModuleState& s = State();
    s.frame = p->frame;
    s.mdiClient = p->mdiClient;
    s.database = p->database;
    s.instance = Instance();
    char ini[80];
    std::memset(ini, 'x', sizeof ini);
    SendMessage(s.frame, HM_GETINIFILE, sizeof ini, reinterpret_cast<LPARAM>(ini));
    const LRESULT today = SendMessage(s.frame, HM_GETCURRENTDATE, 0, 0);
    Log("OPENMODULE frame=%d client=%d database=%d directory=%s ini=%s today=%ld", p->frame.value(),
        p->mdiClient.value(), p->database, layer::CurrentDirectory().c_str(), ini, static_cast<long>(today));
    return 1;
}

MODULE_EXPORT SHORT CLOSEMODULE(HOSTMODULEPARAMS*) {
    Log("CLOSEMODULE");
    return 0;
}

MODULE_EXPORT HWND CREATEMODULEWINDOW(HOSTMODULEPARAMS* p) {
    Log("CREATEMODULEWINDOW number=%d style=%08X rect=%d,%d,%d,%d", p->windowNumber, p->style, p->left, p->top,
        p->right, p->bottom);
    return CreateModuleWindow(*p);
}

MODULE_EXPORT HINSTANCE GETMODULEINFO(HOSTMODULEPARAMS*, LPSTR title, SHORT titleSize, LPSTR name, SHORT nameSize) {
    Log("GETMODULEINFO");
    CopyText("Test Module", title, titleSize);
    CopyText("TESTMOD", name, nameSize);
    return Instance();
}

MODULE_EXPORT SHORT GETMENUITEMSTRING(HOSTMODULEPARAMS*, UINT id, LPSTR buffer, SHORT size) {
    return static_cast<SHORT>(LoadString(Instance(), id, buffer, size));
}

MODULE_EXPORT SHORT GETMENUTITLESTRING(HOSTMODULEPARAMS*, HMENU popup, HMENU bar, LPSTR buffer, SHORT size) {
    return popup == GetSubMenu(bar, 1) ? static_cast<SHORT>(LoadString(Instance(), kTitlePromptString, buffer, size)) : 0;
}

MODULE_EXPORT DWORD MODULENOTIFICATIONPROC(HOSTMODULEPARAMS*, UINT code, WPARAM wParam, LPARAM lParam) {
    if (code == MM_APPOINTMENTCHANGED && lParam != 0) {
        const auto* told = reinterpret_cast<const APPTCHANGENOTIFY*>(lParam);
        Log("NOTIFY %u kind=%d current=\"%s\" previous=\"%s\"", code, told->changeKind, told->current.description,
            told->previous.description);
    } else {
        Log("NOTIFY %u wParam=%u", code, static_cast<unsigned>(wParam));
    }
    return code == MN_QUERY17 ? 1 : 0;
}

MODULE_EXPORT HICON GETICONHANDLE(HOSTMODULEPARAMS*, HINSTANCE host, UINT state) {
    Log("GETICONHANDLE state=%u", state);
    return CopyIcon(host, LoadIcon(Instance(), MAKEINTRESOURCE(state == 1 ? kIconOpen : kIconClosed)));
}

MODULE_EXPORT HMENU GETMENUHANDLE(HOSTMODULEPARAMS*) {
    Log("GETMENUHANDLE");
    return LoadMenu(Instance(), MAKEINTRESOURCE(kMenuId));
}

MODULE_EXPORT SHORT PROCESSMENUITEMHELP(HOSTMODULEPARAMS*, UINT id) {
    Log("PROCESSMENUITEMHELP %u", id);
    return id == kSayHello ? 1 : 0;
}
