#include "key_file.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace secrets {
namespace {

bool WriteAll(int fd, const unsigned char* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the key under a private name beside the target and links it into place, so no reader
// ever sees a half-written key. False when another process won the race (EEXIST) or it failed.
bool MakeKeyFile(const std::string& path, int* error) {
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        *error = EIO;
        return false;
    }
    std::vector<char> temp(path.begin(), path.end());
    const char suffix[] = ".XXXXXX";
    temp.insert(temp.end(), suffix, suffix + sizeof suffix);
    int fd = ::mkstemp(temp.data());  // mode 0600
    if (fd < 0) {
        *error = errno;
        return false;
    }
    bool written = WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    OPENSSL_cleanse(key.data(), key.size());
    ::close(fd);
    bool linked = written && ::link(temp.data(), path.c_str()) == 0;
    *error = written ? errno : EIO;
    ::unlink(temp.data());
    return linked;
}

std::optional<Key> ReadKeyFile(const std::string& path, KeyFileResult* result) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result->error = "cannot open the key file: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::optional<Key> key;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result->error = "the key file is not a regular file";
    } else if (info.st_uid != ::geteuid()) {
        result->error = "the key file belongs to another user";
    } else if ((info.st_mode & 077) != 0) {
        result->error = "the key file may be read by others (its mode must be 0600)";
    } else if (info.st_size != static_cast<off_t>(kKeyBytes)) {
        result->error = "the key file does not hold a key";
    } else {
        Key bytes{};
        if (::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
            key = bytes;
        } else {
            result->error = "the key file cannot be read";
        }
        OPENSSL_cleanse(bytes.data(), bytes.size());
    }
    ::close(fd);
    return key;
}

}  // namespace

std::optional<Key> LoadOrMakeKey(const std::string& keyFilePath, KeyFileResult* result) {
    *result = {};
    if (keyFilePath.empty()) {
        result->error = "no key file is named";
        return std::nullopt;
    }
    struct stat info {};
    if (::lstat(keyFilePath.c_str(), &info) != 0) {
        int error = 0;
        if (errno != ENOENT || (!MakeKeyFile(keyFilePath, &error) && error != EEXIST)) {
            result->error = "cannot make the key file: " + std::string(std::strerror(error ? error : errno));
            return std::nullopt;
        }
    }
    auto key = ReadKeyFile(keyFilePath, result);
    result->ok = key.has_value();
    return key;
}

KeyFileResult EnsureKeyFile(const std::string& keyFilePath) {
    KeyFileResult result;
    auto key = LoadOrMakeKey(keyFilePath, &result);
    if (key) OPENSSL_cleanse(key->data(), key->size());
    return result;
}

}  // namespace secrets
