// The data sets the host registered and the files it holds open by logical name.
#include "data_sets.h"

#include <cctype>
#include <map>
#include <utility>

#include "win/layer.h"
#include "win/paths.h"

namespace engine {
namespace {

struct DataSetState {
    std::map<WORD, std::string> directories;
    std::map<std::pair<WORD, std::string>, WORD> hostFiles;
};

DataSetState& State() {
    static DataSetState state;
    return state;
}

const layer::ResetPart reset{[] { State() = DataSetState{}; }};

}  // namespace

std::optional<std::string> FileNameOfLogicalName(const char* logicalName) {
    if (logicalName == nullptr || *logicalName == '\0') return std::nullopt;
    std::string given = logicalName;
    if (given.find_first_of("/\\") != std::string::npos || given.find("..") != std::string::npos) return std::nullopt;
    std::string name;
    for (char c : given) name += c == ' ' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Blanks alone would become the directory itself or its parent.
    if (name == "." || name == "..") return std::nullopt;
    return name;
}

namespace {

std::string PathInDataSetBy(WORD dataSet, const char* name, std::string (*map)(const char*)) {
    if (name == nullptr || *name == '\0') return {};
    if (dataSet == 0) return map(name);
    auto dir = State().directories.find(dataSet);
    std::optional<std::string> fileName = FileNameOfLogicalName(name);
    if (dir == State().directories.end() || !fileName) return {};
    std::string path = dir->second;
    if (path.back() != '/') path += '/';
    return map((path + *fileName).c_str());
}

}  // namespace

std::string PathInDataSet(WORD dataSet, const char* name) { return PathInDataSetBy(dataSet, name, layer::MapPath); }

std::string SpelledPathInDataSet(WORD dataSet, const char* name) {
    return PathInDataSetBy(dataSet, name, layer::SpelledPath);
}

void RegisterDataSet(WORD dataSet, const char* directory) {
    if (directory == nullptr || *directory == '\0') {
        State().directories.erase(dataSet);
    } else {
        State().directories[dataSet] = directory;
    }
}

void RegisterHostFile(WORD dataSet, const char* logicalName, WORD handle) {
    std::optional<std::string> fileName = FileNameOfLogicalName(logicalName);
    if (!fileName) return;
    if (handle == 0) {
        State().hostFiles.erase({dataSet, *fileName});
    } else {
        State().hostFiles[{dataSet, *fileName}] = handle;
    }
}

WORD HostFileByName(WORD dataSet, const char* logicalName) {
    std::optional<std::string> fileName = FileNameOfLogicalName(logicalName);
    if (!fileName) return 0;
    auto it = State().hostFiles.find({dataSet, *fileName});
    return it == State().hostFiles.end() ? 0 : it->second;
}

}  // namespace engine
