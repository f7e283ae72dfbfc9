// SQLite as a benchmark store: a WITHOUT ROWID table keyed by (key, record number), keys as
// blobs so that they compare as unsigned bytes; write-ahead log, no syncs (the engine does not
// sync either). Open and close are those of the connection, statements included.
#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "key_store.h"

namespace bench {
namespace {

class SqliteStore : public KeyStore {
public:
    explicit SqliteStore(std::string path) : path_(std::move(path)) {}
    ~SqliteStore() override { Close(); }

    void Open() override {
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path_);
        }
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"
             "CREATE TABLE IF NOT EXISTS keys(key BLOB NOT NULL, recno INTEGER NOT NULL,"
             " PRIMARY KEY(key, recno)) WITHOUT ROWID;");
        exact_ = Prepare("SELECT recno FROM keys WHERE key = ?1 ORDER BY recno LIMIT 1");
        from_ = Prepare("SELECT key, recno FROM keys WHERE key >= ?1 ORDER BY key, recno LIMIT ?2");
        insert_ = Prepare("INSERT INTO keys(key, recno) VALUES(?1, ?2)");
        delete_ = Prepare("DELETE FROM keys WHERE key = ?1 AND recno = ?2");
    }
    void Close() override {
        for (sqlite3_stmt* s : {exact_, from_, insert_, delete_}) sqlite3_finalize(s);
        exact_ = from_ = insert_ = delete_ = nullptr;
        if (db_ != nullptr) sqlite3_close(db_);
        db_ = nullptr;
    }
    std::uint32_t FindExact(const std::string& key) override {
        sqlite3_bind_blob(exact_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::uint32_t number = sqlite3_step(exact_) == SQLITE_ROW ? sqlite3_column_int64(exact_, 0) : 0;
        sqlite3_reset(exact_);
        return number;
    }
    std::uint32_t FindAtOrAfter(const std::string& key) override {
        std::uint32_t number = 0;
        From(key, 1, nullptr, &number);
        return number;
    }
    int WalkPrefix(const std::string& prefix, int count) override {
        std::uint32_t first = 0;
        return From(prefix, count, &prefix, &first);
    }
    void Add(const std::string& key, std::uint32_t number) override { Change(insert_, key, number); }
    void Delete(const std::string& key, std::uint32_t number) override { Change(delete_, key, number); }

    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
        return s;
    }
    int From(const std::string& key, int count, const std::string* prefix, std::uint32_t* first) {
        sqlite3_bind_blob(from_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(from_, 2, count);
        int n = 0;
        while (sqlite3_step(from_) == SQLITE_ROW) {
            const void* found = sqlite3_column_blob(from_, 0);
            if (prefix != nullptr && std::memcmp(found, prefix->data(), prefix->size()) != 0) break;
            if (n == 0) *first = static_cast<std::uint32_t>(sqlite3_column_int64(from_, 1));
            ++n;
        }
        sqlite3_reset(from_);
        return n;
    }
    void Change(sqlite3_stmt* s, const std::string& key, std::uint32_t number) {
        sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(s, 2, number);
        int r = sqlite3_step(s);
        sqlite3_reset(s);
        if (r != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* exact_ = nullptr;
    sqlite3_stmt* from_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace

std::unique_ptr<KeyStore> BuildSqliteStore(const std::string& dir, const std::vector<BenchKey>& keys) {
    auto store = std::make_unique<SqliteStore>(dir + "/keys.sqlite");
    store->Open();
    store->Exec("BEGIN");
    for (const BenchKey& k : keys) store->Add(k.key, k.number);
    store->Exec("COMMIT");
    store->Close();
    return store;
}

}  // namespace bench
