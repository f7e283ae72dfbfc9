// X key symbols as the layer's virtual keys: letters, digits, editing and movement keys, the
// modifiers, function keys and the punctuation keys of a US keyboard.
#include <X11/keysym.h>

#include <utility>

#include "win/messages.h"
#include "win/x11_display.h"

namespace layer::x11 {
namespace {

constexpr std::pair<unsigned long, UINT> kNamedKeys[] = {
    {XK_BackSpace, VK_BACK},     {XK_Tab, VK_TAB},           {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},      {XK_KP_Enter, VK_RETURN},   {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},        {XK_Prior, VK_PRIOR},       {XK_Next, VK_NEXT},
    {XK_End, VK_END},            {XK_Home, VK_HOME},         {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},              {XK_Right, VK_RIGHT},       {XK_Down, VK_DOWN},
    {XK_Insert, VK_INSERT},      {XK_Delete, VK_DELETE},     {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},      {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},         {XK_Alt_R, VK_MENU},
    // The punctuation keys' virtual keys, as the layer's keyboard translation knows them.
    {XK_semicolon, 0xBA},        {XK_equal, 0xBB},           {XK_comma, 0xBC},
    {XK_minus, 0xBD},            {XK_period, 0xBE},          {XK_slash, 0xBF},
    {XK_grave, 0xC0},            {XK_bracketleft, 0xDB},     {XK_backslash, 0xDC},
    {XK_bracketright, 0xDD},     {XK_apostrophe, 0xDE},
};

}  // namespace

UINT VirtualKeyOfKeysym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return static_cast<UINT>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return static_cast<UINT>('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return static_cast<UINT>('0' + (keysym - XK_0));
    if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<UINT>(VK_F1 + (keysym - XK_F1));
    for (const auto& [symbol, vk] : kNamedKeys)
        if (symbol == keysym) return vk;
    return 0;
}

}  // namespace layer::x11
