// CString: a counted, growable text with the members the deliverables use. Comparisons without
// regard to case fold only ASCII letters, as lstrcmpi does.
#pragma once

#include <string>

#include "win/types.h"

#pragma GCC visibility push(hidden)

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) = default;
    CString(LPCSTR text);  // NOLINT: converts as the class library's string does
    CString(char ch, int nRepeat = 1);
    CString(LPCSTR text, int nLength);
    explicit CString(const std::string& text) : m_text(text) {}
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) = default;
    CString& operator=(LPCSTR text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int nIndex) const { return m_text.at(static_cast<std::size_t>(nIndex)); }
    void SetAt(int nIndex, char ch) { m_text.at(static_cast<std::size_t>(nIndex)) = ch; }
    char operator[](int nIndex) const { return GetAt(nIndex); }
    operator LPCSTR() const { return m_text.c_str(); }  // NOLINT: used where a C string is asked for
    const std::string& str() const { return m_text; }

    CString& operator+=(const CString& other);
    CString& operator+=(LPCSTR text);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCSTR b);
    friend CString operator+(LPCSTR a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    // Negative, 0 or positive as this sorts before, equal to or after the other (unsigned bytes).
    int Compare(LPCSTR other) const;
    int CompareNoCase(LPCSTR other) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    // Index of the first (last) occurrence, or -1.
    int Find(char ch) const;
    int Find(LPCSTR sub) const;
    int ReverseFind(char ch) const;

    // Direct access to the characters: at least nMinBufLength characters (and a NUL) may be written;
    // ReleaseBuffer then sets the length (-1: up to the first NUL).
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPSTR GetBufferSetLength(int nNewLength);

    // The string of this module's resources (AfxGetResourceHandle); FALSE and empty when missing.
    BOOL LoadString(UINT nID);
    // printf-style formatting (the C library's format rules).
    void Format(LPCSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_text;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCSTR b);
bool operator==(LPCSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCSTR b);
bool operator!=(LPCSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);

#pragma GCC visibility pop
