/*
 * Escapes a name for use as a profile section or key. The percent sign is escaped too, so two
 * different names never give the same text.
 */
#include "groupsched/data/settings/profile_name.h"

#include <cstring>

namespace {

bool MustEscape(unsigned char c, bool atEdge) {
    if (c < 0x20 || c == 0x7F) return true;
    if (std::strchr("%=;[]\"'", c) != nullptr) return true;
    return atEdge && c == ' ';
}

}  // namespace

std::string ProfileName(const char* name) {
    static const char digits[] = "0123456789ABCDEF";
    std::string written;
    std::size_t length = name ? std::strlen(name) : 0;
    for (std::size_t i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // Blanks matter only at the ends, where profile reading trims them: " A B" becomes "%20A
        // B".
        if (MustEscape(c, i == 0 || i + 1 == length)) {
            written += '%';
            written += digits[c >> 4];
            written += digits[c & 0xF];
        } else {
            written += static_cast<char>(c);
        }
    }
    return written;
}
