// Helpers of the engine tests.
#include "engine_test_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scratch_directory.h"

namespace engine_test {

ScratchDirectory::ScratchDirectory() : path_(testsupport::MakeScratchDirectory("engine-test")) {}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

std::vector<std::string> g_heardDamage;

}  // namespace

HeardDamage::HeardDamage() {
    g_heardDamage.clear();
    access_set_damage_hook([](const char* path) { g_heardDamage.emplace_back(path); });
}

HeardDamage::~HeardDamage() { access_set_damage_hook(nullptr); }

bool HeardDamage::Heard(const std::string& path) const {
    return std::find(g_heardDamage.begin(), g_heardDamage.end(), path) != g_heardDamage.end();
}

bool HeardDamage::HeardNothing() const { return g_heardDamage.empty(); }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<KeyEntry> WalkKeys(WORD keyFile, WORD keyLength, int* endResult) {
    std::vector<KeyEntry> entries;
    std::vector<char> buffer(keyLength + 1u, '\0');
    LONG number = 0;
    int r = access_find_key_at_or_after(keyFile, &number, buffer.data());
    while (r == ACCESS_OK) {
        entries.emplace_back(std::string(buffer.data()), number);
        r = access_next_key(keyFile, &number, buffer.data());
    }
    if (endResult != nullptr) *endResult = r;
    return entries;
}

std::vector<std::uint8_t> Record(WORD length, std::uint32_t tag) {
    std::vector<std::uint8_t> record(length, 0);
    for (std::size_t i = 4; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(tag * 31 + i);
    return record;
}

}  // namespace engine_test
