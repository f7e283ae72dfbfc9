// Version blocks. A block is the magic "VERB", its 32-bit size, then for each language its name,
// and its keys and values, all NUL-terminated, the keys ended by an empty one; an empty language
// name ends the block.
#include "win/version.h"

#include <strings.h>

#include <cstring>
#include <string>

namespace {

constexpr char kMagic[4] = {'V', 'E', 'R', 'B'};
constexpr std::size_t kHeaderSize = sizeof kMagic + sizeof(DWORD);
constexpr char kStringFileInfo[] = "\\StringFileInfo\\";

void Append(std::vector<BYTE>& block, const char* text) {
    const std::size_t length = std::strlen(text) + 1;
    block.insert(block.end(), text, text + length);
}

// The NUL-terminated text at offset, or null when the block ends first; offset moves past it.
const char* TextAt(const BYTE* block, std::size_t size, std::size_t& offset) {
    const void* end = offset < size ? std::memchr(block + offset, '\0', size - offset) : nullptr;
    if (end == nullptr) return nullptr;
    const char* text = reinterpret_cast<const char*>(block + offset);
    offset = static_cast<std::size_t>(static_cast<const BYTE*>(end) - block) + 1;
    return text;
}

std::vector<BYTE> BlockOfFile(LPCSTR fileName) {
    if (fileName == nullptr) return {};
    const std::vector<layer::VersionStringTable> tables = layer::FindVersionStrings(fileName);
    if (tables.empty()) return {};
    return layer::VersionBlock(tables);
}

}  // namespace

namespace layer {

std::vector<BYTE> VersionBlock(const std::vector<VersionStringTable>& tables) {
    std::vector<BYTE> block(kMagic, kMagic + sizeof kMagic);
    block.resize(kHeaderSize);
    for (const VersionStringTable& table : tables) {
        Append(block, table.language);
        for (const VersionString& entry : table.strings) {
            if (entry.key[0] == '\0') continue;
            Append(block, entry.key);
            Append(block, entry.value);
        }
        Append(block, "");
    }
    Append(block, "");
    const DWORD size = static_cast<DWORD>(block.size());
    std::memcpy(block.data() + sizeof kMagic, &size, sizeof size);
    return block;
}

}  // namespace layer

DWORD WINAPI GetFileVersionInfoSize(LPCSTR fileName, DWORD* handle) {
    if (handle != nullptr) *handle = 0;
    return static_cast<DWORD>(BlockOfFile(fileName).size());
}

BOOL WINAPI GetFileVersionInfo(LPCSTR fileName, DWORD, DWORD size, void* data) {
    const std::vector<BYTE> block = BlockOfFile(fileName);
    if (block.empty() || data == nullptr || size < block.size()) return FALSE;
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL WINAPI VerQueryValue(const void* blockData, LPCSTR subBlock, void** buffer, UINT* length) {
    if (blockData == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr) return FALSE;
    const auto* block = static_cast<const BYTE*>(blockData);
    if (std::memcmp(block, kMagic, sizeof kMagic) != 0) return FALSE;
    DWORD size = 0;
    std::memcpy(&size, block + sizeof kMagic, sizeof size);
    const std::string path = subBlock;
    if (strncasecmp(path.c_str(), kStringFileInfo, sizeof kStringFileInfo - 1) != 0) return FALSE;
    const std::string rest = path.substr(sizeof kStringFileInfo - 1);
    const std::size_t slash = rest.find('\\');
    if (slash == std::string::npos) return FALSE;
    const std::string language = rest.substr(0, slash);
    const std::string key = rest.substr(slash + 1);
    std::size_t offset = kHeaderSize;
    for (const char* table = TextAt(block, size, offset); table != nullptr && *table != '\0';
         table = TextAt(block, size, offset)) {
        const bool wanted = strcasecmp(table, language.c_str()) == 0;
        for (const char* name = TextAt(block, size, offset); name != nullptr && *name != '\0';
             name = TextAt(block, size, offset)) {
            const char* value = TextAt(block, size, offset);
            if (value == nullptr) return FALSE;
            if (wanted && strcasecmp(name, key.c_str()) == 0) {
                *buffer = const_cast<char*>(value);
                *length = static_cast<UINT>(std::strlen(value) + 1);
                return TRUE;
            }
        }
    }
    return FALSE;
}
