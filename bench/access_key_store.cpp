// The engine's key file as a benchmark store: the calls the system makes, by their C names.
#include <stdlib.h>

#include <cstring>
#include <stdexcept>

#include "host/access.h"
#include "key_store.h"

namespace bench {
namespace {

class AccessStore : public KeyStore {
public:
    AccessStore(std::string path, const char* readMode) : path_(std::move(path)), readMode_(readMode) {}
    ~AccessStore() override { Close(); }

    void Open() override {
        // The handle reads as the setting says when it is opened; it is changed only when the
        // store before read the other way, so that no open pays for changing the environment.
        const char* now = getenv("ACCESS_READS");
        if (now == nullptr || std::strcmp(now, readMode_) != 0) setenv("ACCESS_READS", readMode_, 1);
        handle_ = access_open_key_file(0, path_.c_str(), kKeyLength, 1);
        if (handle_ == 0) throw std::runtime_error("cannot open " + path_);
    }
    void Close() override {
        access_close_key_file(handle_);
        handle_ = 0;
    }
    std::uint32_t FindExact(const std::string& key) override {
        LONG number = 0;
        return access_find_key(handle_, &number, key.c_str()) == ACCESS_OK ? static_cast<std::uint32_t>(number) : 0;
    }
    std::uint32_t FindAtOrAfter(const std::string& key) override {
        LONG number = 0;
        Load(key);
        return access_find_key_at_or_after(handle_, &number, buffer_) == ACCESS_OK ? static_cast<std::uint32_t>(number) : 0;
    }
    int WalkPrefix(const std::string& prefix, int count) override {
        LONG number = 0;
        Load(prefix);
        int walked = 0;
        for (int r = access_find_key_at_or_after(handle_, &number, buffer_);
             r == ACCESS_OK && walked < count && std::memcmp(buffer_, prefix.data(), prefix.size()) == 0;
             r = access_next_key(handle_, &number, buffer_)) {
            ++walked;
        }
        return walked;
    }
    void Add(const std::string& key, std::uint32_t number) override {
        LONG n = static_cast<LONG>(number);
        if (access_add_key(handle_, &n, key.c_str()) != ACCESS_OK) throw std::runtime_error("add failed");
    }
    void Delete(const std::string& key, std::uint32_t number) override {
        LONG n = static_cast<LONG>(number);
        if (access_delete_key(handle_, &n, key.c_str()) != ACCESS_OK) throw std::runtime_error("delete failed");
    }

private:
    void Load(const std::string& key) {
        std::memset(buffer_, 0, sizeof buffer_);
        std::memcpy(buffer_, key.data(), std::min(key.size(), kKeyLength));
    }

    std::string path_;
    const char* readMode_;
    WORD handle_ = 0;
    char buffer_[kKeyLength + 1] = {};
};

}  // namespace

std::unique_ptr<KeyStore> BuildAccessStore(const std::string& dir, const std::vector<BenchKey>& keys,
                                           const char* readMode) {
    std::string path = dir + "/keys.k1";
    // The directory's journal, opened by the first change, reads as the setting says then.
    setenv("ACCESS_READS", readMode, 1);
    WORD h = access_create_key_file(0, path.c_str(), kKeyLength, 1);
    if (h == 0) throw std::runtime_error("cannot create " + path);
    for (const BenchKey& k : keys) {
        LONG number = static_cast<LONG>(k.number);
        if (access_add_key(h, &number, k.key.c_str()) != ACCESS_OK) throw std::runtime_error("build failed");
    }
    access_close_key_file(h);
    return std::make_unique<AccessStore>(path, readMode);
}

}  // namespace bench
