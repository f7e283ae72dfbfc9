// Where the engine tells of the damaged files it finds: the hook a caller set, if any.
#pragma once

#include <string>

#include "host/access.h"

namespace engine {

// The hook replaced.
ACCESSDAMAGEHOOK SetDamageHook(ACCESSDAMAGEHOOK hook);
// Tells the hook the file's path.
void NoticeDamage(const std::string& path);

}  // namespace engine
