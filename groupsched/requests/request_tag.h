// The maker's proof of his access level, written in a request's tag bytes.
//
// The tag is HMAC-SHA256, cut to 16 bytes, over the request number, invitee, maker, day, start
// slot, length and action, under a key derived from the invitee's full-access password (ignoring
// case, as the password is compared when connecting) with a salt of the invitee's name. The maker
// learns the password when he connects to the invitee's schedule; the invitee derives the same key
// from his own CODE3. A member without a full-access password gives everyone full access, and the
// key then comes from the empty password.
#pragma once

#include <optional>
#include <string>

#include "groupsched/data/records/wg_request.h"
#include "secrets/message_tag.h"

// Part of the format both sides must agree on.
constexpr unsigned kRequestTagIterations = 100000;

std::optional<secrets::TagKey> DeriveRequestTagKey(const std::string& fullAccessPassword, const std::string& invitee);

// Writes the tag for the request's current fields.
void SignRequest(WGREQUEST& request, const secrets::TagKey& key);
// Signs the request with the key for its invitee (teamcal::RequestKeyFor); a zero tag when the
// user has none, and then a claim of full access becomes read-only.
void TagRequestForInvitee(WGREQUEST& request);
bool HasValidTag(const WGREQUEST& request, const secrets::TagKey& key);

namespace teamcal {

// The key for requests to a member whose schedule the user connected to with that password; kept
// in memory and, protected, in the user's settings, so that a later session can still sign.
void RememberScheduleKey(const std::string& member, const std::string& fullAccessPassword);
// Drops the member's key from memory and settings: the user's access to him is less than full now.
void ForgetScheduleKey(const std::string& member);
// Empties the keys held in memory; those kept in the settings stay.
void ForgetScheduleKeys();
// The user's own key (from his CODE3 and LOGINNAME) for his own name, the key of his own full
// access and the resource's name for a resource he owns, else the remembered key, else the one
// kept in his settings.
std::optional<secrets::TagKey> RequestKeyFor(const std::string& invitee);
// The key that the user's own requests are checked with: from his CODE3 and LOGINNAME.
std::optional<secrets::TagKey> OwnRequestKey();
// The key that requests to the member of that name are checked with by this user: from his
// CODE3 and the name (a resource he owns has his passwords).
std::optional<secrets::TagKey> OwnKeyFor(const std::string& name);

}  // namespace teamcal
