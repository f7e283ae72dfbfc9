// Key file benchmark: the engine (reading from kept pages, and under the lock on every call),
// Berkeley DB and SQLite side by side on the same 40-byte keys,
// at 10^3, 10^5 and 10^6 entries: exact find, find at or after, a prefix walk of 50 entries, and
// an add with its delete; each with the store kept open and with open, operate, close per call.
// Stores are built once per size in a scratch directory under $TMPDIR (or /tmp), removed at exit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_directory.h"
#include "bench_keys.h"
#include "key_store.h"
#include "ratio_reporter.h"

namespace bench {

using Builder = std::unique_ptr<KeyStore> (*)(const std::string&, const std::vector<BenchKey>&);

struct StoreKind {
    const char* name;
    Builder build;
};
// The engine once per read mode: from kept pages, and under the lock on every call.
const StoreKind kStores[] = {
    {"access_cached",
     [](const std::string& dir, const std::vector<BenchKey>& keys) { return BuildAccessStore(dir, keys, "cached"); }},
    {"access_locked",
     [](const std::string& dir, const std::vector<BenchKey>& keys) { return BuildAccessStore(dir, keys, "locked"); }},
    {"berkeley_db", BuildBerkeleyStore},
    {"sqlite", BuildSqliteStore}};
constexpr std::size_t kSizes[] = {1000, 100000, 1000000};

class Scratch {
public:
    Scratch() : root_(MakeBenchDirectory("key-file-bench")) {}
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::string Make(const std::string& name) const {
        std::string dir = root_ + "/" + name;
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    std::string root_;
};

Scratch& ScratchRoot() {
    static Scratch scratch;
    return scratch;
}

const std::vector<BenchKey>& KeysOf(std::size_t n) {
    static std::map<std::size_t, std::vector<BenchKey>> keys;
    auto it = keys.find(n);
    if (it == keys.end()) it = keys.emplace(n, MakeKeys(n)).first;
    return it->second;
}

KeyStore& StoreOf(const StoreKind& kind, std::size_t n) {
    // The directory first, so that it outlives the stores in it.
    Scratch& scratch = ScratchRoot();
    static std::map<std::pair<std::string, std::size_t>, std::unique_ptr<KeyStore>> stores;
    auto key = std::make_pair(std::string(kind.name), n);
    auto it = stores.find(key);
    if (it == stores.end()) {
        std::string dir = scratch.Make(std::string(kind.name) + "-" + std::to_string(n));
        it = stores.emplace(key, kind.build(dir, KeysOf(n))).first;
    }
    return *it->second;
}

// One operation on the store given a random draw; returns something to keep the work alive.
using Operation = std::function<std::uint64_t(KeyStore&, const std::vector<BenchKey>&, std::uint64_t draw)>;

struct OperationKind {
    const char* name;
    Operation run;
};
const OperationKind kOperations[] = {
    {"find_exact",
     [](KeyStore& s, const std::vector<BenchKey>& keys, std::uint64_t draw) {
         return s.FindExact(keys[draw % keys.size()].key);
     }},
    {"find_at_or_after",
     [](KeyStore& s, const std::vector<BenchKey>& keys, std::uint64_t draw) {
         return s.FindAtOrAfter(PrefixOf(keys[draw % keys.size()].key));
     }},
    {"prefix_walk_50",
     [](KeyStore& s, const std::vector<BenchKey>& keys, std::uint64_t draw) {
         return static_cast<std::uint64_t>(s.WalkPrefix(PrefixOf(keys[draw % keys.size()].key), 50));
     }},
    {"add_and_delete",
     [](KeyStore& s, const std::vector<BenchKey>& keys, std::uint64_t draw) {
         std::string key = NewKey(draw);
         std::uint32_t number = static_cast<std::uint32_t>(keys.size() + 1 + draw % 1000);
         s.Add(key, number);
         s.Delete(key, number);
         return static_cast<std::uint64_t>(number);
     }},
};

void Run(benchmark::State& state, const StoreKind& kind, const OperationKind& op, bool keptOpen, std::size_t n) {
    KeyStore& store = StoreOf(kind, n);
    const std::vector<BenchKey>& keys = KeysOf(n);
    std::mt19937_64 random(99);
    if (keptOpen) store.Open();
    for (auto _ : state) {
        if (!keptOpen) store.Open();
        benchmark::DoNotOptimize(op.run(store, keys, random()));
        if (!keptOpen) store.Close();
    }
    if (keptOpen) store.Close();
    state.SetItemsProcessed(state.iterations());
}

void RegisterAll() {
    for (std::size_t n : kSizes) {
        for (const OperationKind& op : kOperations) {
            for (bool keptOpen : {true, false}) {
                for (const StoreKind& kind : kStores) {
                    std::string name = std::string(op.name) + (keptOpen ? "/kept_open/" : "/open_close/") +
                                       std::to_string(n) + "/" + kind.name;
                    benchmark::RegisterBenchmark(name.c_str(), [&kind, &op, keptOpen, n](benchmark::State& s) {
                        Run(s, kind, op, keptOpen, n);
                    })->Unit(benchmark::kMicrosecond);
                }
            }
        }
    }
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RegisterAll();
    std::vector<std::string> operations, sizes;
    for (const bench::OperationKind& op : bench::kOperations) operations.emplace_back(op.name);
    for (std::size_t n : bench::kSizes) sizes.push_back(std::to_string(n));
    bench::RatioReporter reporter(operations, sizes, {"kept_open", "open_close"}, {"access_cached", "access_locked"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
