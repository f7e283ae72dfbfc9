// lstr* functions and the ANSI case conversions.
#include "win/strings.h"

#include <climits>
#include <cstring>

namespace {

// Implements the string calls on NUL-terminated bytes, reading a null source or comparand as an
// empty string. Compare and ConvertInPlace hold the loops, and their callers differ only in the
// character mapping they pass in. Case mapping touches ASCII letters only, so bytes above 127 come
// through unchanged. MulDiv stands apart and scales an integer through a 64-bit product.
const char* OrEmpty(LPCSTR s) { return s == nullptr ? "" : s; }

unsigned char FoldAscii(char c) {
    auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

// Returns the difference of the first unequal folded bytes, or 0 when both strings end together.
// Testing only *p for the end is enough, since a shorter q already gives a nonzero diff: "ab"
// against "abc" gives 0 - 99 = -99.
template <class Fold>
int Compare(LPCSTR a, LPCSTR b, Fold fold) {
    const char* p = OrEmpty(a);
    const char* q = OrEmpty(b);
    for (;; ++p, ++q) {
        int diff = int{fold(*p)} - int{fold(*q)};
        if (diff != 0 || *p == '\0') return diff;
    }
}

template <class Convert>
LPSTR ConvertInPlace(LPSTR s, Convert convert) {
    if (s == nullptr) return s;
    for (char* p = s; *p != '\0'; ++p) *p = convert(*p);
    return s;
}

}  // namespace

int WINAPI lstrlen(LPCSTR string) { return static_cast<int>(std::strlen(OrEmpty(string))); }

LPSTR WINAPI lstrcpy(LPSTR destination, LPCSTR source) {
    return std::strcpy(destination, OrEmpty(source));
}

LPSTR WINAPI lstrcpyn(LPSTR destination, LPCSTR source, int maxLength) {
    // maxLength counts the NUL, so 4 turns "abcdef" into "abc". With zero or less there is no room
    // even for the NUL, and nothing is written.
    if (maxLength <= 0) return destination;
    std::size_t n = strnlen(OrEmpty(source), static_cast<std::size_t>(maxLength) - 1);
    // memmove, because source and destination may overlap.
    std::memmove(destination, OrEmpty(source), n);
    destination[n] = '\0';
    return destination;
}

LPSTR WINAPI lstrcat(LPSTR destination, LPCSTR source) {
    return std::strcat(destination, OrEmpty(source));
}

int WINAPI lstrcmp(LPCSTR a, LPCSTR b) {
    return Compare(a, b, [](char c) { return static_cast<unsigned char>(c); });
}

int WINAPI lstrcmpi(LPCSTR a, LPCSTR b) { return Compare(a, b, FoldAscii); }

LPSTR WINAPI AnsiUpper(LPSTR string) {
    return ConvertInPlace(string, [](char c) { return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c; });
}

LPSTR WINAPI AnsiLower(LPSTR string) {
    return ConvertInPlace(string, [](char c) { return static_cast<char>(FoldAscii(c)); });
}

int WINAPI MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(value) * numerator;
    long long half = (denominator < 0 ? -denominator : denominator) / 2;
    // Moves the product half a denominator away from zero before the truncating division, so
    // halves round away from zero: 7 * 1 / 2 becomes 8 / 2 = 4, and -7 * 1 / 2 becomes -8 / 2 =
    // -4.
    long long rounded = ((product < 0) == (denominator < 0) ? product + (denominator < 0 ? -half : half)
                                                            : product - (denominator < 0 ? -half : half)) /
                        denominator;
    // The failure value -1 is also a possible quotient, so callers cannot tell the two apart by
    // the result.
    if (rounded > INT_MAX || rounded < INT_MIN) return -1;
    return static_cast<int>(rounded);
}
