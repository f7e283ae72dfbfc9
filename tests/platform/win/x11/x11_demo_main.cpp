// The demonstration program the display test runs: the demonstration window shown through the X
// display that DISPLAY names, until it is closed (its window posts no quit: the loop ends with
// its last window) or the button is clicked twice.
#include "win/x11_display.h"
#include "x11_demo_layout.h"
#include "x11_demo_window.h"

int main() {
    x11demo::CreateDemoWindow();
    return layer::x11::RunDisplayLoop(x11demo::kTitle);
}
