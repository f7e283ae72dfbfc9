// The library's static objects, in the order they are built: the resources first, so that the
// application object's start-up finds the icon of the window class it registers.
#include "groupsched/module/host_interface/teamcal_app.h"
#include "groupsched/module/host_interface/teamcal_resources.h"

namespace {

const layer::ModuleResources resources{TeamCalResources()};

}  // namespace

CTeamCalApp theApp;

namespace {

struct LibraryStart {
    LibraryStart() { theApp.InitModule(); }
};
const LibraryStart start;

}  // namespace
