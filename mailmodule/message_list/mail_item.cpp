/*
 * Supplies the text a message is sorted by and the test of whether two references name the same
 * message.
 */
#include "mailmodule/message_list/mail_item.h"

#include <cstring>

namespace {

constexpr std::size_t kVimReferenceOffset = 8;  // bytes 10 to 17 of the reference
constexpr std::size_t kVimReferenceSize = 8;

}  // namespace

std::string CMailItem::SortKey(SHORT sortKey) const {
    // Key 1 with an empty subject gives a single blank.
    const std::string* field = sortKey == 0 ? &m_strFrom : sortKey == 1 ? &m_strSubject : sortKey == 2 ? &m_strDate : nullptr;
    return field != nullptr && !field->empty() ? *field : " ";
}

namespace crvmail {

bool CompareRefs(const EmlEnumRef& ref, const EmlEnumRef* itemRef) {
    if (itemRef == nullptr || itemRef->serviceId != ref.serviceId) return false;
    if (ref.serviceId == kMapiServiceId) {
        const auto* a = reinterpret_cast<const char*>(ref.position);
        const auto* b = reinterpret_cast<const char*>(itemRef->position);
        // The id is text, so the comparison ends at its terminator and ignores what lies behind
        // it.
        return strncmp(a, b, kEnumPositionSize) == 0;
    }
    // This id is binary and may contain zero bytes, so all 8 are compared.
    if (ref.serviceId == kVimServiceId)
        return std::memcmp(ref.position + kVimReferenceOffset, itemRef->position + kVimReferenceOffset,
                           kVimReferenceSize) == 0;
    // A reference of another service matches nothing, not even itself.
    return false;
}

}  // namespace crvmail
