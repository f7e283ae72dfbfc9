// Text fields of the site's fixed records: NUL-terminated within their width, and read back
// never past it, so a damaged field cannot run into the next one.
#pragma once

#include <cstddef>
#include <string>

// Copies at most maxLength characters of source (null counts as "") into the field and ends it
// with NUL; the rest of the field is left as it was.
void CopyFieldText(char* field, std::size_t fieldSize, const char* source, std::size_t maxLength);
// The field's text, at most its width.
std::string FieldText(const char* field, std::size_t fieldSize);

template <std::size_t N>
void SetField(char (&field)[N], const char* source, std::size_t maxLength = N - 1) {
    CopyFieldText(field, N, source, maxLength);
}
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return FieldText(field, N);
}
