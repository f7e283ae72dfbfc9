// A fresh directory for one benchmark's files, made with mkdtemp under $TMPDIR (/tmp when unset).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

inline std::string MakeBenchDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}
