/*
 * Turns the plain passwords of a member record into salted hashes kept inside the same fixed-size
 * record, and checks typed passwords against either form. The mark near the record's end tells
 * which form applies, so it is tested before a password field is interpreted. Protecting and
 * setting passwords work on a copy that is assigned back at the end, so a failed hash leaves the
 * caller's record as it was. Setting one password protects the whole record first, because plain
 * and hashed levels cannot be mixed under one mark.
 */
#include "groupsched/data/members/member_passwords.h"

#include <cstring>
#include <optional>
#include <string>

#include "groupsched/data/records/fixed_text.h"
#include "secrets/password_hash.h"

namespace {

constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 32;
constexpr std::size_t kMarkOffset = 538;
constexpr char kMark[8] = {'W', 'G', 'P', 'B', 'K', 'D', 'F', '2'};

#pragma pack(push, 1)
struct VerifierMark {
    char mark[8];
    DWORD iterations;
    DWORD levels;  // bit n: level n has a password
};
#pragma pack(pop)
// The mark must end exactly where the record does: 538 + 16 = 554 bytes. A change to the size of
// WGMEMBER stops the build here instead of misplacing the mark in stored records.
static_assert(sizeof(VerifierMark) == 16 && kMarkOffset + sizeof(VerifierMark) == sizeof(WGMEMBER));

BYTE* Bytes(WGMEMBER* member) { return reinterpret_cast<BYTE*>(member); }
const BYTE* Bytes(const WGMEMBER* member) { return reinterpret_cast<const BYTE*>(member); }

int LevelCount(const WGMEMBER& member) { return member.IsResource() ? 3 : 4; }
bool ValidLevel(const WGMEMBER& member, int level) { return level >= 0 && level < LevelCount(member); }

// The four password fields by level, each reached as the field it is.
constexpr char (WGMEMBER::*kPasswordFields[])[16] = {&WGMEMBER::viewOnlyPassword, &WGMEMBER::readOnlyPassword,
                                                      &WGMEMBER::fullAccessPassword, &WGMEMBER::loginPassword};

char* PasswordField(WGMEMBER* member, int level) { return member->*kPasswordFields[level]; }
const char* PasswordField(const WGMEMBER* member, int level) { return member->*kPasswordFields[level]; }

// A user's level 3 hash starts at 410 + 96 = 506 and ends at 538, right where the mark begins. A
// resource's level 3 would start at 522 and run into the mark, so callers must keep to levels
// below LevelCount.
std::size_t HashOffset(const WGMEMBER& member, int level) {
    return (member.IsResource() ? offsetof(WGMEMBER, resource.reserved) : offsetof(WGMEMBER, user.reserved)) +
           kHashSize * static_cast<std::size_t>(level);
}

// Copied out rather than read through a cast pointer, because the iteration count lies at offset
// 546, which is not a multiple of four.
VerifierMark ReadMark(const WGMEMBER& member) {
    VerifierMark mark;
    std::memcpy(&mark, Bytes(&member) + kMarkOffset, sizeof mark);
    return mark;
}

std::string Hex(const BYTE* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

// Takes exactly two lower-case digits per byte: "a7" gives 10 * 16 + 7 = 167. Bytes before a bad
// digit are already written when it returns false, so the target must be one the caller can
// discard.
bool Unhex(const std::string& text, BYTE* bytes, std::size_t size) {
    if (text.size() != 2 * size) return false;
    for (std::size_t i = 0; i < size; ++i) {
        unsigned value = 0;
        for (char c : text.substr(2 * i, 2)) {
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i] = static_cast<BYTE>(value);
    }
    return true;
}

// Splits "$pbkdf2$ITER$SALT$HASH" into the level's salt and hash.
bool StoreVerifier(const std::string& stored, BYTE* salt, BYTE* hash) {
    // Searching from the end of the prefix skips the prefix's own dollar signs; the first hit ends
    // the iteration count and the second ends the salt.
    std::size_t saltAt = stored.find('$', secrets::kPasswordHashPrefix.size());
    std::size_t hashAt = saltAt == std::string::npos ? saltAt : stored.find('$', saltAt + 1);
    if (hashAt == std::string::npos) return false;
    return Unhex(stored.substr(saltAt + 1, hashAt - saltAt - 1), salt, kSaltSize) &&
           Unhex(stored.substr(hashAt + 1), hash, kHashSize);
}

// The salt is taken as 16 raw bytes, not as text, since it may contain zero bytes and has no
// terminator.
std::string StoredForm(const WGMEMBER& member, int level, DWORD iterations) {
    return std::string(secrets::kPasswordHashPrefix) + std::to_string(iterations) + "$" +
           Hex(reinterpret_cast<const BYTE*>(PasswordField(&member, level)), kSaltSize) + "$" +
           Hex(Bytes(&member) + HashOffset(member, level), kHashSize);
}

// Folds only a to z; other bytes, accented letters among them, must match exactly.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

}  // namespace

bool HasPasswordVerifiers(const WGMEMBER& member) {
    return std::memcmp(ReadMark(member).mark, kMark, sizeof kMark) == 0;
}

BOOL MemberHasPassword(const WGMEMBER* member, int level) {
    if (!member || !ValidLevel(*member, level)) return FALSE;
    // With levels = 5 (binary 101), level 2 gives 1 and level 1 gives 0. The field cannot be asked
    // here, because a salt may begin with a zero byte.
    if (HasPasswordVerifiers(*member)) return (ReadMark(*member).levels >> level) & 1u;
    return PasswordField(member, level)[0] != '\0';
}

BOOL VerifyMemberPassword(const WGMEMBER* member, int level, const char* typed) {
    // MemberHasPassword also turns away a null member and a level out of range, so the lines below
    // can dereference the member. A level without a password matches nothing, not even empty text.
    if (!typed || !MemberHasPassword(member, level)) return FALSE;
    if (!HasPasswordVerifiers(*member)) return EqualIgnoringCase(FieldText(PasswordField(member, level), 16), typed);
    return secrets::VerifyPassword(typed, StoredForm(*member, level, ReadMark(*member).iterations),
                                   secrets::PasswordCase::IgnoreCase);
}

std::string MemberPasswordVerifier(const WGMEMBER* member, int level) {
    // A legacy record must be ruled out separately: MemberHasPassword answers for it too, and its
    // field would then be printed as if it were a salt.
    if (!member || !HasPasswordVerifiers(*member) || !MemberHasPassword(member, level)) return "";
    return StoredForm(*member, level, ReadMark(*member).iterations);
}

BOOL ProtectMemberPasswords(WGMEMBER* member) {
    if (!member) return FALSE;
    if (HasPasswordVerifiers(*member)) return TRUE;
    WGMEMBER protectedMember(member);
    VerifierMark mark{};
    std::memcpy(mark.mark, kMark, sizeof kMark);
    int iterations = ReadIntegerSetting(kMemberHashIterations);
    mark.iterations = static_cast<DWORD>(iterations > 0 ? iterations : kMemberHashIterations.defaultValue);
    // Runs over all four fields so that a resource's log-in field is cleared as well, though it is
    // not hashed.
    for (int level = 0; level < 4; ++level) {
        // Read from the caller's record, since the copy's field is wiped next and then receives
        // the salt.
        std::string password = FieldText(PasswordField(member, level), 16);
        std::memset(PasswordField(&protectedMember, level), 0, 16);
        if (level >= LevelCount(*member) || password.empty()) continue;
        std::optional<std::string> stored =
            secrets::HashPassword(password, secrets::PasswordCase::IgnoreCase, mark.iterations);
        BYTE* hash = Bytes(&protectedMember) + HashOffset(*member, level);
        if (!stored || !StoreVerifier(*stored, reinterpret_cast<BYTE*>(PasswordField(&protectedMember, level)), hash)) {
            return FALSE;
        }
        mark.levels |= 1u << level;
    }
    std::memcpy(Bytes(&protectedMember) + kMarkOffset, &mark, sizeof mark);
    *member = protectedMember;
    return TRUE;
}

BOOL SetMemberPassword(WGMEMBER* member, int level, const char* password) {
    if (!member || !password || !ValidLevel(*member, level)) return FALSE;
    WGMEMBER changed(member);
    if (!ProtectMemberPasswords(&changed)) return FALSE;
    VerifierMark mark = ReadMark(changed);
    char* salt = PasswordField(&changed, level);
    BYTE* hash = Bytes(&changed) + HashOffset(changed, level);
    std::memset(salt, 0, kSaltSize);
    std::memset(hash, 0, kHashSize);
    // The bit goes off first, so an empty password needs no further step: levels 5 without level 2
    // becomes 1.
    mark.levels &= ~(1u << level);
    if (password[0] != '\0') {
        // Hashes with the record's own count, not the current setting. All levels share that one
        // count, so changing it here would stop the other levels' passwords from verifying.
        std::optional<std::string> stored =
            secrets::HashPassword(password, secrets::PasswordCase::IgnoreCase, mark.iterations);
        if (!stored || !StoreVerifier(*stored, reinterpret_cast<BYTE*>(salt), hash)) return FALSE;
        mark.levels |= 1u << level;
    }
    std::memcpy(Bytes(&changed) + kMarkOffset, &mark, sizeof mark);
    *member = changed;
    return TRUE;
}

void CopyAccessVerifiers(const WGMEMBER& owner, WGMEMBER* resource) {
    if (!resource || !HasPasswordVerifiers(owner)) return;
    VerifierMark mark = ReadMark(owner);
    // Drops the log-in bit, which a resource has no use for: an owner with levels 13 gives the
    // resource 5.
    mark.levels &= 7u;
    for (int level = kViewOnlyLevel; level <= kFullAccessLevel; ++level) {
        std::memcpy(PasswordField(resource, level), PasswordField(&owner, level), kSaltSize);
        // Each side computes its own offset: the level 1 hash moves from 442 in a user's record to
        // 458 in a resource's.
        std::memcpy(Bytes(resource) + HashOffset(*resource, level), Bytes(&owner) + HashOffset(owner, level),
                    kHashSize);
    }
    std::memset(PasswordField(resource, kLoginLevel), 0, 16);
    std::memcpy(Bytes(resource) + kMarkOffset, &mark, sizeof mark);
}
