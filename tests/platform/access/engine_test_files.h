// Shared helpers of the engine tests: a scratch directory per test, raw file access, and walks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/access.h"

namespace engine_test {

// A fresh directory, removed with everything in it when the object goes.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The paths the engine's damage hook heard while the object lived.
class HeardDamage {
public:
    HeardDamage();
    ~HeardDamage();
    HeardDamage(const HeardDamage&) = delete;
    HeardDamage& operator=(const HeardDamage&) = delete;

    bool Heard(const std::string& path) const;
    bool HeardNothing() const;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A key as the engine writes it back: the buffer up to its NUL.
using KeyEntry = std::pair<std::string, LONG>;

// Every entry from the first on, as find-at-or-after "" and then next keys give them; stops at
// the first failure and reports it in *endResult.
std::vector<KeyEntry> WalkKeys(WORD keyFile, WORD keyLength, int* endResult = nullptr);

// A record of the given length whose first long is 0 and whose other bytes come from the tag.
std::vector<std::uint8_t> Record(WORD length, std::uint32_t tag);

}  // namespace engine_test
