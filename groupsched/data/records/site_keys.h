// Keys of the site's key files: names padded with blanks to 32 characters, numbers right-aligned,
// so that byte order sorts them. A name is taken from its field, never past 32 characters.
#pragma once

#include <string>

constexpr int kNameKeyWidth = 32;

// "%-32s" of the name.
std::string PaddedName(const std::string& name);
// "%-31s" of the name: the part that the membership walks compare.
std::string WalkPart(const std::string& name);
// "%-32s%-32s" of the two names.
std::string PairKey(const std::string& first, const std::string& second);
// "%6lu" of the day; a day outside the keys' range keeps only its last six digits, so a key never
// grows past its length.
std::string DayKeyPart(long day);
// "%2u" of the slot, also cut to its last two digits.
std::string SlotKeyPart(short slot);
// Copies the key into a buffer of the key file's length + 1, NUL-padded.
void CopyKey(const std::string& key, char* buffer, std::size_t size);
