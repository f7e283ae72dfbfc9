#include "groupsched/data/settings/site_path.h"

#include "groupsched/data/settings/group_schedule_section.h"

int GetSitePath(char* buffer, int size) { return ReadTextSetting("SITEPATH", "", buffer, size); }

BOOL SetSitePath(const char* path) { return WriteTextSetting("SITEPATH", path); }
