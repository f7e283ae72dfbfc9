// The program the menu display test runs: the menu demonstration window shown through the X
// display that DISPLAY names, until it is closed.
#include "win/x11_display.h"
#include "x11_menu_demo.h"

int main() {
    x11menudemo::CreateMenuDemoWindow();
    return layer::x11::RunDisplayLoop(x11menudemo::kTitle);
}
