// Registration of one of the layer's control classes when the library loads (internal).
#pragma once

#include "windows/layer_classes.h"

namespace layer::controls {

// `const ControlClass registration{"edit", EditProc, CS_DBLCLKS};` at namespace scope in the
// control's source file makes the class exist for the whole process.
struct ControlClass {
    ControlClass(LPCSTR name, WNDPROC proc, UINT style) {
        WNDCLASS wc;
        wc.lpszClassName = name;
        wc.lpfnWndProc = proc;
        wc.style = style;
        wm::RegisterLayerClass(wc);
    }
};

}  // namespace layer::controls
