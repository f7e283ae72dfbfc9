// Berkeley DB's B-tree with sorted duplicates as a benchmark store: key -> record number
// (big-endian, so duplicates sort by number), in a Concurrent Data Store environment so that
// several processes may share it as the engine's files are shared. The environment stays open;
// open and close are those of the database handle.
#include <db.h>

#include <cstring>
#include <stdexcept>

#include "key_store.h"

namespace bench {
namespace {

void Check(int r, const char* what) {
    if (r != 0) throw std::runtime_error(std::string(what) + ": " + db_strerror(r));
}

struct Datum {
    explicit Datum(const std::string& bytes) {
        std::memset(&dbt, 0, sizeof dbt);
        dbt.data = const_cast<char*>(bytes.data());
        dbt.size = static_cast<u_int32_t>(bytes.size());
    }
    explicit Datum(std::uint32_t number) {
        std::memset(&dbt, 0, sizeof dbt);
        big = __builtin_bswap32(number);
        dbt.data = &big;
        dbt.size = sizeof big;
    }
    Datum() { std::memset(&dbt, 0, sizeof dbt); }
    std::uint32_t number() const {
        std::uint32_t v = 0;
        std::memcpy(&v, dbt.data, sizeof v);
        return __builtin_bswap32(v);
    }
    DBT dbt;
    std::uint32_t big = 0;
};

class BerkeleyStore : public KeyStore {
public:
    explicit BerkeleyStore(const std::string& dir) {
        Check(db_env_create(&env_, 0), "db_env_create");
        Check(env_->set_cachesize(env_, 0, 64 * 1024 * 1024, 1), "set_cachesize");
        Check(env_->open(env_, dir.c_str(), DB_CREATE | DB_INIT_MPOOL | DB_INIT_CDB, 0600), "env open");
    }
    ~BerkeleyStore() override {
        Close();
        env_->close(env_, 0);
    }

    void Open() override {
        Check(db_create(&db_, env_, 0), "db_create");
        Check(db_->set_flags(db_, DB_DUPSORT), "set_flags");
        Check(db_->open(db_, nullptr, "keys.db", nullptr, DB_BTREE, DB_CREATE, 0600), "db open");
    }
    void Close() override {
        if (db_ != nullptr) db_->close(db_, 0);
        db_ = nullptr;
    }
    std::uint32_t FindExact(const std::string& key) override { return Seek(key, DB_SET, nullptr, 1); }
    std::uint32_t FindAtOrAfter(const std::string& key) override { return Seek(key, DB_SET_RANGE, nullptr, 1); }
    int WalkPrefix(const std::string& prefix, int count) override {
        int walked = 0;
        Seek(prefix + std::string(kKeyLength - prefix.size(), '\0'), DB_SET_RANGE, &prefix, count, &walked);
        return walked;
    }
    void Add(const std::string& key, std::uint32_t number) override {
        Datum k(key), d(number);
        Check(db_->put(db_, nullptr, &k.dbt, &d.dbt, DB_NODUPDATA), "put");
    }
    void Delete(const std::string& key, std::uint32_t number) override {
        DBC* cursor = nullptr;
        Check(db_->cursor(db_, nullptr, &cursor, DB_WRITECURSOR), "cursor");
        Datum k(key), d(number);
        int r = cursor->get(cursor, &k.dbt, &d.dbt, DB_GET_BOTH);
        if (r == 0) r = cursor->del(cursor, 0);
        cursor->close(cursor);
        Check(r, "delete");
    }

private:
    // Positions a cursor with the flag, then steps on while the keys keep the prefix (when
    // given), up to count entries; gives the first entry's number.
    std::uint32_t Seek(const std::string& key, u_int32_t flag, const std::string* prefix, int count,
                       int* walked = nullptr) {
        DBC* cursor = nullptr;
        Check(db_->cursor(db_, nullptr, &cursor, 0), "cursor");
        std::string start = key;
        Datum k(start), d;
        std::uint32_t first = 0;
        int n = 0;
        for (int r = cursor->get(cursor, &k.dbt, &d.dbt, flag); r == 0 && n < count;
             r = cursor->get(cursor, &k.dbt, &d.dbt, DB_NEXT)) {
            if (prefix != nullptr && std::memcmp(k.dbt.data, prefix->data(), prefix->size()) != 0) break;
            if (n == 0) first = d.number();
            ++n;
        }
        cursor->close(cursor);
        if (walked != nullptr) *walked = n;
        return first;
    }

    DB_ENV* env_ = nullptr;
    DB* db_ = nullptr;
};

}  // namespace

std::unique_ptr<KeyStore> BuildBerkeleyStore(const std::string& dir, const std::vector<BenchKey>& keys) {
    auto store = std::make_unique<BerkeleyStore>(dir);
    store->Open();
    for (const BenchKey& k : keys) store->Add(k.key, k.number);
    store->Close();
    return store;
}

}  // namespace bench
