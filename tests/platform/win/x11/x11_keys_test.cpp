// X key symbols become the layer's virtual keys.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "win/messages.h"
#include "win/x11_display.h"

namespace {

struct KeyCase {
    unsigned long keysym;
    UINT vk;
};

TEST(X11Keys, KeySymbolsBecomeVirtualKeys) {
    const KeyCase cases[] = {
        {XK_a, 'A'},          {XK_z, 'Z'},         {XK_Q, 'Q'},           {XK_0, '0'},
        {XK_9, '9'},          {XK_F1, VK_F1},      {XK_F4, VK_F4},        {XK_F10, VK_F10},
        {XK_Return, VK_RETURN}, {XK_KP_Enter, VK_RETURN}, {XK_BackSpace, VK_BACK}, {XK_Tab, VK_TAB},
        {XK_ISO_Left_Tab, VK_TAB}, {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE}, {XK_Delete, VK_DELETE},
        {XK_Home, VK_HOME},   {XK_End, VK_END},    {XK_Prior, VK_PRIOR},  {XK_Next, VK_NEXT},
        {XK_Left, VK_LEFT},   {XK_Down, VK_DOWN},  {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL},
        {XK_Alt_L, VK_MENU},  {XK_comma, 0xBC},    {XK_slash, 0xBF},      {XK_apostrophe, 0xDE},
        // Keys the layer has no virtual key for.
        {XK_Super_L, 0},      {XK_Caps_Lock, 0},   {XK_eacute, 0},        {XK_F13, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(layer::x11::VirtualKeyOfKeysym(c.keysym), c.vk) << "keysym 0x" << std::hex << c.keysym;
}

}  // namespace
