// The site path of the settings, and the names of the site's files in it.
#pragma once

#include <string>

// SITEPATH as a string, "" when there is no site.
std::string SitePathText();
// The site path (with its trailing separator, as the settings keep it) and the file name joined
// as they stand, as lock.fil is found; a null path counts as "".
std::string InSite(const char* sitePath, const char* name);
