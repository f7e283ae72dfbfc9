// PNG files of pictures (internal): 8-bit RGB, written the same byte for byte every time.
#pragma once

#include <optional>
#include <string>

#include "win/gdi_screen.h"

namespace layer::gdi {

bool WritePng(const std::string& path, const layer::Picture& picture);
std::optional<layer::Picture> ReadPng(const std::string& path);

}  // namespace layer::gdi
