// The keys every store in the benchmark holds: 40 bytes like an appointment key, a member name
// blank-padded to 32 then a right-aligned number, with record numbers 1..n.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

constexpr std::size_t kKeyLength = 40;
constexpr std::size_t kPrefixLength = 32;

struct BenchKey {
    std::string key;  // exactly kKeyLength bytes
    std::uint32_t number;
};

// n keys in a shuffled order (the order stores are filled in), the same for every run.
std::vector<BenchKey> MakeKeys(std::size_t n);
// The member-name part of a key, for prefix searches and walks.
std::string PrefixOf(const std::string& key);
// A key that no store holds, for the add-then-delete benchmarks.
std::string NewKey(std::uint64_t i);

}  // namespace bench
