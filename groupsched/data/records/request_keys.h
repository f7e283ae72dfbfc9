// Keys of the request files: the maker index wgreqmak.k1, the invitee index wgreqinv.k1 (the
// appointment part's own key) and the user's outbox list "WGREQLST K1".
#pragma once

#include <string>

#include "groupsched/data/records/wg_request.h"

constexpr int kMakerKeyLength = 70;
constexpr int kInviteeKeyLength = kAppointmentKeyLength;
constexpr int kOutboxKeyLength = 39;
// The invitee's part of a maker key keeps this many characters, unpadded.
constexpr std::size_t kMakerKeyInviteeWidth = 30;

// "%-32s%6lu%2d" of maker, day and start slot: the part all records of one request share.
std::string MakerKeyPrefix(const WGREQUEST& request);
// The prefix followed by the invitee name cut to 30 characters.
std::string MakerKey(const WGREQUEST& request);
// GETKEY of the appointment part.
std::string InviteeKey(const WGREQUEST& request);
// "%6lu%2d%-31s" of day, start slot and description.
std::string OutboxKey(LONG day, SHORT startSlot, const char* description);
std::string OutboxKey(const WGREQUEST& request);
