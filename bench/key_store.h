// One key store under test: the engine's key file, a Berkeley DB B-tree with sorted duplicates,
// or a SQLite table without row ids. Each call is one whole operation as a caller makes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_keys.h"

namespace bench {

class KeyStore {
public:
    virtual ~KeyStore() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // The record number of the first entry with the key; 0 when there is none.
    virtual std::uint32_t FindExact(const std::string& key) = 0;
    // The record number of the first entry at or after the key; 0 when there is none.
    virtual std::uint32_t FindAtOrAfter(const std::string& key) = 0;
    // Entries read from the first at or after the prefix, at most count, stopping at the first
    // key without the prefix.
    virtual int WalkPrefix(const std::string& prefix, int count) = 0;
    virtual void Add(const std::string& key, std::uint32_t number) = 0;
    virtual void Delete(const std::string& key, std::uint32_t number) = 0;
};

// Each builds its store in the directory from the keys, closed. The engine's store reads as
// readMode says ("cached" or "locked", the values of the setting ACCESS_READS).
std::unique_ptr<KeyStore> BuildAccessStore(const std::string& dir, const std::vector<BenchKey>& keys,
                                           const char* readMode);
std::unique_ptr<KeyStore> BuildBerkeleyStore(const std::string& dir, const std::vector<BenchKey>& keys);
std::unique_ptr<KeyStore> BuildSqliteStore(const std::string& dir, const std::vector<BenchKey>& keys);

}  // namespace bench
