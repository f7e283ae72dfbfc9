// TEAMCAL's resource table: the strings (the prompts among them), the menu bar and the icons.
#pragma once

#include "win/resources.h"

const layer::ResourceTable& TeamCalResources();
