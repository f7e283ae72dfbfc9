#include "groupsched/requests/request_tag.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <utility>

#include "groupsched/data/members/owned_resource_iterator.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/settings/access_passwords.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/requests/same_request.h"
#include "win/layer.h"

namespace {

constexpr char kSaltLabel[] = "TEAMCAL request tag\n";

template <class T>
void AppendLittleEndian(std::string& message, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) message.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The fields the tag covers, each at a fixed width.
std::string SignedFields(const WGREQUEST& request) {
    std::string message;
    AppendLittleEndian(message, request.appointment.requestNumber);
    message += PaddedName(request.appointment.Member());
    message += PaddedName(FieldText(request.maker));
    AppendLittleEndian(message, request.appointment.date);
    AppendLittleEndian(message, request.appointment.startSlot);
    AppendLittleEndian(message, request.appointment.length);
    AppendLittleEndian(message, request.action);
    return message;
}

struct KeyStore {
    std::map<std::string, secrets::TagKey> remembered;  // by member name
    // The own keys by name (the user's and his resources'), each with the password it was
    // derived from, so that each is derived once.
    std::map<std::string, std::pair<std::string, secrets::TagKey>> own;
};

KeyStore g_keys;

// The member's name as the settings keep it: without the blanks that pad it.
std::string StoredName(const std::string& member) {
    std::string name = member;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

constexpr char kHexDigits[] = "0123456789abcdef";

std::string KeyText(const secrets::TagKey& key) {
    std::string text;
    for (unsigned char byte : key) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0x0F];
    }
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The key back from its text: exactly two lower-case hex digits per byte, else none.
std::optional<secrets::TagKey> KeyFromText(const std::string& text) {
    secrets::TagKey key{};
    if (text.size() != 2 * key.size()) return std::nullopt;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        key[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return key;
}

const layer::ResetPart reset{[] { g_keys = KeyStore{}; }};

}  // namespace

std::optional<secrets::TagKey> DeriveRequestTagKey(const std::string& fullAccessPassword, const std::string& invitee) {
    return secrets::DeriveTagKey(fullAccessPassword, secrets::PasswordCase::IgnoreCase,
                                 kSaltLabel + PaddedName(invitee), kRequestTagIterations);
}

void SignRequest(WGREQUEST& request, const secrets::TagKey& key) {
    secrets::Tag tag = secrets::MessageTag(key, SignedFields(request));
    std::memcpy(request.tag, tag.data(), sizeof request.tag);
}

void TagRequestForInvitee(WGREQUEST& request) {
    if (auto key = teamcal::RequestKeyFor(request.appointment.Member())) {
        SignRequest(request, *key);
        return;
    }
    std::fill(std::begin(request.tag), std::end(request.tag), BYTE{0});
    // Full access that no key proves is not claimed.
    if (request.accessLevel == kAccessFull) request.accessLevel = kAccessReadOnly;
}

bool HasValidTag(const WGREQUEST& request, const secrets::TagKey& key) {
    secrets::Tag tag = secrets::MessageTag(key, SignedFields(request));
    return secrets::TagsEqual(tag.data(), request.tag, sizeof request.tag);
}

namespace teamcal {

void RememberScheduleKey(const std::string& member, const std::string& fullAccessPassword) {
    auto key = DeriveRequestTagKey(fullAccessPassword, member);
    if (!key) return;
    g_keys.remembered[PaddedName(member)] = *key;
    SaveScheduleKey(StoredName(member), KeyText(*key));
}

void ForgetScheduleKey(const std::string& member) {
    g_keys.remembered.erase(PaddedName(member));
    SaveScheduleKey(StoredName(member), "");
}

void ForgetScheduleKeys() { g_keys.remembered.clear(); }

std::optional<secrets::TagKey> OwnKeyFor(const std::string& name) {
    char viewOnly[kAccessPasswordSize] = {};
    char readOnly[kAccessPasswordSize] = {};
    char fullAccess[kAccessPasswordSize] = {};
    LoadAccessPasswords(viewOnly, readOnly, fullAccess, nullptr);
    const std::string password = fullAccess;
    std::memset(fullAccess, 0, sizeof fullAccess);
    auto kept = g_keys.own.find(PaddedName(name));
    if (kept != g_keys.own.end() && kept->second.first == password) return kept->second.second;
    auto key = DeriveRequestTagKey(password, name);
    if (key) g_keys.own[PaddedName(name)] = {password, *key};
    return key;
}

std::optional<secrets::TagKey> OwnRequestKey() { return OwnKeyFor(LoginNameText()); }

std::optional<secrets::TagKey> RequestKeyFor(const std::string& invitee) {
    if (SameKeyedName(invitee, LoginNameText())) return OwnRequestKey();
    // A resource has its owner's passwords.
    if (OwnsResource(invitee)) return OwnKeyFor(invitee);
    auto found = g_keys.remembered.find(PaddedName(invitee));
    if (found != g_keys.remembered.end()) return found->second;
    auto kept = KeyFromText(LoadScheduleKey(StoredName(invitee)));
    if (kept) g_keys.remembered[PaddedName(invitee)] = *kept;
    return kept;
}

}  // namespace teamcal
