/*
 * Keeps one hook for the process and passes it the path of a damaged file; without a hook, a
 * notice does nothing.
 */
#include "damage_notice.h"

namespace engine {
namespace {

ACCESSDAMAGEHOOK g_hook = nullptr;

}  // namespace

ACCESSDAMAGEHOOK SetDamageHook(ACCESSDAMAGEHOOK hook) {
    ACCESSDAMAGEHOOK previous = g_hook;
    g_hook = hook;
    return previous;
}

void NoticeDamage(const std::string& path) {
    if (g_hook != nullptr) g_hook(path.c_str());
}

}  // namespace engine
