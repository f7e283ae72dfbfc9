// CString.
#include "afx/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "afx/app.h"
#include "win/resources.h"
#include "win/strings.h"

namespace {

std::size_t Clamp(int value, std::size_t limit) {
    return value < 0 ? 0 : std::min(static_cast<std::size_t>(value), limit);
}

}  // namespace

CString::CString(LPCSTR text) : m_text(text ? text : "") {}
CString::CString(char ch, int nRepeat) : m_text(Clamp(nRepeat, static_cast<std::size_t>(-1)), ch) {}
CString::CString(LPCSTR text, int nLength) : m_text(text ? std::string(text, Clamp(nLength, std::strlen(text))) : "") {}

CString& CString::operator=(LPCSTR text) {
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(LPCSTR text) {
    if (text) m_text += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
CString operator+(const CString& a, LPCSTR b) { return CString(a.m_text + (b ? b : "")); }
CString operator+(LPCSTR a, const CString& b) { return CString((a ? a : "") + b.m_text); }
CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_text); }

int CString::Compare(LPCSTR other) const { return lstrcmp(m_text.c_str(), other); }
int CString::CompareNoCase(LPCSTR other) const { return lstrcmpi(m_text.c_str(), other); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
    std::size_t first = Clamp(nFirst, m_text.size());
    return CString(m_text.substr(first, Clamp(nCount, m_text.size() - first)));
}

CString CString::Left(int nCount) const { return CString(m_text.substr(0, Clamp(nCount, m_text.size()))); }

CString CString::Right(int nCount) const {
    std::size_t n = Clamp(nCount, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

void CString::MakeUpper() { AnsiUpper(m_text.data()); }
void CString::MakeLower() { AnsiLower(m_text.data()); }

void CString::TrimLeft() {
    auto first = std::find_if(m_text.begin(), m_text.end(), [](unsigned char c) { return !std::isspace(c); });
    m_text.erase(m_text.begin(), first);
}

void CString::TrimRight() {
    while (!m_text.empty() && std::isspace(static_cast<unsigned char>(m_text.back()))) m_text.pop_back();
}

int CString::Find(char ch) const {
    std::size_t at = m_text.find(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCSTR sub) const {
    std::size_t at = m_text.find(sub ? sub : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    std::size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

LPSTR CString::GetBuffer(int nMinBufLength) {
    std::size_t wanted = Clamp(nMinBufLength, static_cast<std::size_t>(-1) / 2);
    if (wanted > m_text.size()) m_text.resize(wanted, '\0');
    return m_text.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    std::size_t length = nNewLength < 0 ? std::strlen(m_text.c_str()) : Clamp(nNewLength, m_text.size());
    m_text.resize(length);
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    m_text.resize(Clamp(nNewLength, static_cast<std::size_t>(-1) / 2), '\0');
    return m_text.data();
}

BOOL CString::LoadString(UINT nID) {
    const char* text = layer::FindString(AfxGetResourceHandle(), nID);
    m_text = text ? text : "";
    return text != nullptr;
}

void CString::Format(LPCSTR lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, lpszFormat, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        m_text.clear();
        return;
    }
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), lpszFormat, again);
    va_end(again);
    out.resize(static_cast<std::size_t>(length));
    m_text = std::move(out);
}

bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
bool operator!=(LPCSTR a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
