#include "groupsched/data/records/fixed_text.h"

#include <cstring>

void CopyFieldText(char* field, std::size_t fieldSize, const char* source, std::size_t maxLength) {
    if (fieldSize == 0) return;
    if (maxLength > fieldSize - 1) maxLength = fieldSize - 1;
    std::size_t length = source ? ::strnlen(source, maxLength) : 0;
    std::memcpy(field, source ? source : "", length);
    field[length] = '\0';
}

std::string FieldText(const char* field, std::size_t fieldSize) {
    return std::string(field, ::strnlen(field, fieldSize));
}
