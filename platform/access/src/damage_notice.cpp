#include "damage_notice.h"

namespace engine {
namespace {

ACCESSDAMAGEHOOK g_hook = nullptr;

}  // namespace

void SetDamageHook(ACCESSDAMAGEHOOK hook) { g_hook = hook; }

void NoticeDamage(const std::string& path) {
    if (g_hook != nullptr) g_hook(path.c_str());
}

}  // namespace engine
