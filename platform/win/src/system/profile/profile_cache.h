// Parsed profile files kept between calls (internal). A kept copy is used only while the file
// has the same device, inode, size, modification and status change times (nanoseconds) as when
// it was read, and only when it was read after the clock tick in which the file last changed, so
// that a change made later within that same tick cannot go unseen.
#pragma once

#include <memory>
#include <string>

#include "system/profile/profile_index.h"

namespace layer::profile {

// The index of the file a system name maps to: empty when the name is NULL or the file does not
// exist or cannot be read.
std::shared_ptr<const Index> Indexed(const char* fileName);
// Drops the kept copy of the file at path (after a write of this process).
void Forget(const std::string& path);

}  // namespace layer::profile
