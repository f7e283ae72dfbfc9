// Resources: each program or library declares its dialogs, strings, menus, accelerators, icons,
// cursors, bitmaps and version block as plain C++ tables in its resource file and registers them once:
//
//   const layer::ModuleResources resources{kResourceTable};
//
// The layer files them under the instance of the module that holds that object, and the loaders
// (LoadString, LoadMenu, DialogBox, ...) look them up by instance handle.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "win/types.h"

namespace layer {

// One control of a dialog template. Positions and sizes are in dialog units.
struct DialogItemTemplate {
    WORD id = 0;
    const char* className = "static";  // "button", "edit", "static", "listbox", "combobox", "scrollbar" or any class
    const char* text = "";
    DWORD style = 0;                   // WS_CHILD | WS_VISIBLE are added by the dialog manager
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD exStyle = 0;
    bool hidden = false;               // created without WS_VISIBLE
};

struct DialogTemplate {
    WORD id = 0;
    DWORD style = 0;
    const char* caption = "";
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    const char* fontFace = nullptr;  // with DS_SETFONT
    WORD pointSize = 0;
    std::vector<DialogItemTemplate> items = {};
    const char* className = nullptr;  // a private dialog class, or null for the standard one
    const char* name = nullptr;       // a template found by name instead of id
    DWORD exStyle = 0;
};

struct StringResource {
    UINT id = 0;
    const char* text = "";
};

// A menu item: a command, a separator (flags MF_SEPARATOR) or a pop-up (items not empty).
struct MenuItemTemplate {
    const char* text = "";
    UINT id = 0;
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_HELP, MF_MENUBARBREAK ...
    std::vector<MenuItemTemplate> items = {};
};

struct MenuTemplate {
    WORD id = 0;
    std::vector<MenuItemTemplate> items = {};
    const char* name = nullptr;
};

struct AcceleratorEntry {
    BYTE flags = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT, FNOINVERT
    WORD key = 0;    // a virtual key with FVIRTKEY, else a character
    WORD command = 0;
};

struct AcceleratorTemplate {
    WORD id = 0;
    std::vector<AcceleratorEntry> entries = {};
    const char* name = nullptr;
};

// Pictures: pixel data as a device-independent bitmap (header and bits, as a .bmp holds them after
// its file header), or null when the picture is only named. The drawing layer reads the data.
struct PictureResource {
    WORD id = 0;
    const char* name = nullptr;
    int width = 0;
    int height = 0;
    const BYTE* data = nullptr;
    std::size_t size = 0;
};

// One language's strings of the version block ("040904E4": US English, Windows Latin 1), read
// with VerQueryValue under "\StringFileInfo\<language>\<key>" (win/version.h).
struct VersionString {
    const char* key;
    const char* value;
};
struct VersionStringTable {
    const char* language;
    std::vector<VersionString> strings = {};
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs = {};
    std::span<const StringResource> strings = {};
    std::span<const MenuTemplate> menus = {};
    std::span<const AcceleratorTemplate> accelerators = {};
    std::span<const PictureResource> icons = {};
    std::span<const PictureResource> cursors = {};
    std::span<const PictureResource> bitmaps = {};
    std::span<const VersionStringTable> version = {};
};

// Registers a module's table under the instance of the module this object lives in.
class ModuleResources {
public:
    explicit ModuleResources(const ResourceTable& table);
    ~ModuleResources();
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;
    HINSTANCE instance() const;

private:
    const ResourceTable* table_;
};

// Looks up by MAKEINTRESOURCE id or by name in every table the instance's module registered.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);
const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name);
const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE instance, LPCSTR name);
const PictureResource* FindIcon(HINSTANCE instance, LPCSTR name);
const PictureResource* FindCursor(HINSTANCE instance, LPCSTR name);
const PictureResource* FindBitmap(HINSTANCE instance, LPCSTR name);
const char* FindString(HINSTANCE instance, UINT id);
// The version strings of the module whose file is at the path (as GetModuleFileName gives it);
// empty when it declares none or no module of the process lies there.
std::vector<VersionStringTable> FindVersionStrings(const std::string& modulePath);

// Replaces %1 .. %9 in a pattern with the arguments, as the class library's string formatting does.
std::string SubstituteArguments(const std::string& pattern, const std::vector<std::string>& arguments);

}  // namespace layer

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HICON CopyIcon(HINSTANCE instance, HICON icon);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

// Stock icons for LoadIcon(NULL, ...).
inline LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);

namespace layer {
// The resource an icon or cursor handle was loaded from (null for a stock one), for drawing.
const PictureResource* PictureOfIcon(HICON icon);
// The stock id of a stock icon or cursor handle, or 0.
WORD StockIdOfIcon(HICON icon);
}  // namespace layer
