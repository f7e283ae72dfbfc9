// Registers the host's control classes as global classes when the library loads and again after
// every layer reset (which empties the class registry); unregisters them when it is unloaded.
#include "control_classes.h"
#include "host/host_controls.h"
#include "win/layer.h"
#include "win/library.h"

namespace host_controls {
namespace {

struct HostClass {
    const char* name;
    WNDPROC proc;
    int windowBytes;
};

constexpr HostClass kClasses[] = {
    {kDateControlClass, DateControlProc, 0},
    {kDurationControlClass, DurationControlProc, kDurationWindowBytes},
    {kMultiLineEditClass, MultiLineEditProc, kMultiLineWindowBytes},
};

HINSTANCE LibraryInstance() { return layer::InstanceOfAddress(kClasses); }

void RegisterClasses() {
    for (const HostClass& c : kClasses) {
        WNDCLASS wc;
        wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
        wc.lpfnWndProc = c.proc;
        wc.cbWndExtra = c.windowBytes;
        wc.hInstance = LibraryInstance();
        wc.hCursor = LoadCursor(HINSTANCE(), IDC_IBEAM);
        wc.lpszClassName = c.name;
        RegisterClass(&wc);
    }
}

struct Registration {
    Registration() { RegisterClasses(); }
    ~Registration() {
        for (const HostClass& c : kClasses) UnregisterClass(c.name, LibraryInstance());
    }
};

const Registration registration;
const layer::RestorePart restore{RegisterClasses};

}  // namespace
}  // namespace host_controls
