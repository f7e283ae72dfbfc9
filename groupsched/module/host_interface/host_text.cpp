#include "groupsched/module/host_interface/host_text.h"

#include <algorithm>
#include <cstring>

#include "afx/cstring.h"

SHORT CopyTextToHost(const char* text, LPSTR buffer, SHORT size) {
    if (buffer == nullptr || size <= 0) return 0;
    const std::size_t count = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text, count);
    buffer[count] = '\0';
    return static_cast<SHORT>(count);
}

SHORT CopyStringToHost(UINT id, LPSTR buffer, SHORT size) {
    CString text;
    if (!text.LoadString(id)) return 0;
    return CopyTextToHost(text, buffer, size);
}
