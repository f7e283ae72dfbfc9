// Basic types of the windowing layer: integer widths of the 16-bit system, 16-bit handles,
// geometry records and message packing helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

// Calling-convention and pointer-size words kept so that declarations read as written.
#define WINAPI
#define CALLBACK
#define PASCAL
#define FAR
#define NEAR
#define EXPORT

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPBYTE = BYTE*;
using LPWORD = WORD*;
using LPDWORD = DWORD*;
using LPLONG = LONG*;
using LPINT = int*;
using COLORREF = DWORD;

// Message parameters: the system packs 16-bit values (ids, codes, handles) into them; both
// parameters, results and pointer-carrying longs are pointer-sized because pointers travel in them.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct GdiObjectTag;

// A 16-bit handle of one kind. 0 is the null handle; values come from the layer's per-kind
// tables. Kinds do not convert into each other except GDI objects into HGDIOBJ.
template <class Tag>
class Handle16 {
public:
    constexpr Handle16() = default;
    constexpr Handle16(std::nullptr_t) {}
    // GDI objects of every kind pass where a generic object handle is asked for; every other
    // change of kind is explicit.
    template <class Other>
    constexpr explicit(!(std::is_same_v<Tag, GdiObjectTag> && Other::isGdiObject))
        Handle16(Handle16<Other> other) : value_(other.value()) {}

    static constexpr Handle16 FromValue(WORD value) {
        Handle16 h;
        h.value_ = value;
        return h;
    }
    constexpr WORD value() const { return value_; }
    constexpr explicit operator bool() const { return value_ != 0; }

    friend constexpr bool operator==(Handle16, Handle16) = default;
    friend constexpr bool operator<(Handle16 a, Handle16 b) { return a.value_ < b.value_; }

private:
    WORD value_ = 0;
};

struct GdiObjectTag { static constexpr bool isGdiObject = false; };
struct WindowTag { static constexpr bool isGdiObject = false; };
struct MenuTag { static constexpr bool isGdiObject = false; };
struct AccelTag { static constexpr bool isGdiObject = false; };
struct IconTag { static constexpr bool isGdiObject = false; };
struct InstanceTag { static constexpr bool isGdiObject = false; };
struct GlobalTag { static constexpr bool isGdiObject = false; };
struct ResourceTag { static constexpr bool isGdiObject = false; };
struct HookTag { static constexpr bool isGdiObject = false; };
struct DcTag { static constexpr bool isGdiObject = false; };
struct PenTag { static constexpr bool isGdiObject = true; };
struct BrushTag { static constexpr bool isGdiObject = true; };
struct FontTag { static constexpr bool isGdiObject = true; };
struct BitmapTag { static constexpr bool isGdiObject = true; };
struct PaletteTag { static constexpr bool isGdiObject = true; };
struct RegionTag { static constexpr bool isGdiObject = true; };

using HWND = Handle16<WindowTag>;
using HMENU = Handle16<MenuTag>;
using HACCEL = Handle16<AccelTag>;
using HICON = Handle16<IconTag>;
using HCURSOR = HICON;
using HINSTANCE = Handle16<InstanceTag>;
using HMODULE = HINSTANCE;
using HGLOBAL = Handle16<GlobalTag>;
using HLOCAL = HGLOBAL;
using HRSRC = Handle16<ResourceTag>;
using HHOOK = Handle16<HookTag>;
using HDC = Handle16<DcTag>;
using HGDIOBJ = Handle16<GdiObjectTag>;
using HPEN = Handle16<PenTag>;
using HBRUSH = Handle16<BrushTag>;
using HFONT = Handle16<FontTag>;
using HBITMAP = Handle16<BitmapTag>;
using HPALETTE = Handle16<PaletteTag>;
using HRGN = Handle16<RegionTag>;
using HTASK = HINSTANCE;

template <class Tag>
struct std::hash<Handle16<Tag>> {
    std::size_t operator()(Handle16<Tag> h) const noexcept { return h.value(); }
};

// File handles are small integers from the layer's file table; HFILE_ERROR on failure.
using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

struct POINT {
    int x = 0;
    int y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};
struct SIZE {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT, DWORD);
using HOOKPROC = LRESULT(CALLBACK*)(int, WPARAM, LPARAM);
// void(*)() so that casting it to the real signature draws no warning.
using FARPROC = void(WINAPI*)();

constexpr WORD LOWORD(DWORD_PTR v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD_PTR v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(WORD v) { return static_cast<BYTE>(v >> 8); }
constexpr DWORD MAKELONG(WORD low, WORD high) {
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(MAKELONG(low, high)); }
constexpr WORD MAKEWORD(BYTE low, BYTE high) { return static_cast<WORD>(low | (high << 8)); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Resource names: a small integer id passed where a name is asked for.
using ResourceName = LPCSTR;
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0; }

// The 16-bit value of a handle, for packing into a message parameter, and back.
template <class Tag>
constexpr WORD HandleWord(Handle16<Tag> h) { return h.value(); }
template <class H>
constexpr H HandleFromWord(WORD v) { return H::FromValue(v); }
