#include "groupsched/data/filelayer/damage_report.h"

#include <string_view>

#include "groupsched/data/records/site_path_text.h"
#include "host/access.h"
#include "win/paths.h"

namespace teamcal {
namespace {

struct DamageReport {
    std::string waiting;  // the first damaged site file, named as the settings name the site; "" when none
    bool shown = false;
};

DamageReport& Report() {
    static DamageReport report;
    return report;
}

// The site file's name (site path and file name joined as the file layer joins them) when the
// engine's path is that file's, mapped as the engine maps it; "" for any other file.
std::string SiteFileName(const std::string& path, const std::string& sitePath) {
    if (sitePath.empty()) return "";
    std::size_t slash = path.find_last_of('/');
    std::string name = InSite(sitePath.c_str(), path.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    return layer::MapPath(name.c_str()) == path ? name : "";
}

// Takes the report's hook away from the engine when this library goes (the module is unloaded,
// the program ends), so that the engine never calls into code that is no longer there.
struct HookRemover {
    ~HookRemover() {
        ACCESSDAMAGEHOOK hook = access_set_damage_hook(nullptr);
        if (hook != NoteDamagedFile) access_set_damage_hook(hook);
    }
};
const HookRemover g_hookRemover;

}  // namespace

void ListenForDamagedFiles() { access_set_damage_hook(NoteDamagedFile); }

void NoteDamagedFile(const char* path) {
    DamageReport& report = Report();
    if (path == nullptr || report.shown || !report.waiting.empty()) return;
    report.waiting = SiteFileName(path, SitePathText());
}

std::string TakeDamagedFileText() {
    DamageReport& report = Report();
    if (report.shown || report.waiting.empty()) return "";
    report.shown = true;
    const std::string_view format = kDamagedSiteFileString.text;
    const std::size_t at = format.find("%s");
    return std::string(format.substr(0, at)) + report.waiting + std::string(format.substr(at + 2));
}

}  // namespace teamcal
