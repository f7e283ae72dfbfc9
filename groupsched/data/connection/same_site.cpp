/*
 * Compares two site paths by their normalised text, so "/srv/a/../site" and "/srv/site/" count as
 * equal. Null and "" both become "" and match each other.
 */
#include "groupsched/data/connection/same_site.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "win/paths.h"

namespace {

// "" for no path; else the canonical form ending in one separator.
std::string Normalised(const char* path) {
    if (path == nullptr || path[0] == '\0') return "";
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(layer::MapPath(path), error);
    // When canonicalising fails, the mapped path is still cleaned up by its text alone.
    std::string text = (error ? std::filesystem::path(layer::MapPath(path)) : canonical).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text + (text == "/" ? "" : "/");
}

}  // namespace

bool IsSameSiteDirectory(const char* a, const char* b) { return Normalised(a) == Normalised(b); }
