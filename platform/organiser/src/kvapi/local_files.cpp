// Files of a data set, by the names the engine gives them.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "data_sets.h"
#include "host/kvapi.h"

extern "C" {

int kvapi_file_exists(WORD dataSet, const char* name) {
    const std::string path = engine::PathInDataSet(dataSet, name);
    struct stat info{};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}

int kvapi_remove_local_file(WORD db, const char* logicalName) {
    if (db == 0) return 0;
    const std::string path = engine::PathInDataSet(db, logicalName);
    if (path.empty()) return 0;
    return unlink(path.c_str()) == 0 || access(path.c_str(), F_OK) != 0 ? 1 : 0;
}

}  // extern "C"
