// Benchmark keys.
#include "bench_keys.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace bench {
namespace {

std::string Format(const char* member, std::uint64_t number) {
    char key[kKeyLength + 1];
    std::snprintf(key, sizeof key, "%-32s%8llu", member, static_cast<unsigned long long>(number % 100000000));
    return std::string(key, kKeyLength);
}

}  // namespace

std::vector<BenchKey> MakeKeys(std::size_t n) {
    std::vector<BenchKey> keys;
    keys.reserve(n);
    // About a hundred entries per member; every key distinct.
    const std::size_t members = std::max<std::size_t>(1, n / 100);
    for (std::size_t i = 0; i < n; ++i) {
        char member[kPrefixLength + 1];
        std::snprintf(member, sizeof member, "Member %zu", (i * 2654435761u) % members);
        keys.push_back({Format(member, 730000 + i), static_cast<std::uint32_t>(i + 1)});
    }
    std::shuffle(keys.begin(), keys.end(), std::mt19937(12345));
    return keys;
}

std::string PrefixOf(const std::string& key) { return key.substr(0, kPrefixLength); }

std::string NewKey(std::uint64_t i) { return Format("Newcomer", i); }

}  // namespace bench
