#include "groupsched/data/records/site_path_text.h"

#include "groupsched/data/settings/site_path.h"

std::string SitePathText() {
    char sitePath[256];
    return GetSitePath(sitePath, sizeof sitePath) > 0 ? sitePath : "";
}

std::string InSite(const char* sitePath, const char* name) { return std::string(sitePath ? sitePath : "") + name; }
