// The help demonstration program the display test runs, shown through the X display DISPLAY names.
#include "win/windows.h"
#include "win/x11_display.h"
#include "x11_help_demo.h"

int main() {
    PostMessage(x11help::CreateHelpDemoWindow(), x11help::kOpenDialog, 0, 0);
    return layer::x11::RunDisplayLoop(x11help::kTitle);
}
