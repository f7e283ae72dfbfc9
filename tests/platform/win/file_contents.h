// Whole-file reads and writes for tests that check the exact bytes a file holds.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The file's bytes; nullopt when it cannot be opened.
inline std::optional<std::string> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
