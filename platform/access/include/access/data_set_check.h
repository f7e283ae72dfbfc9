// The checker of the engine's files: every data file of a directory with the key files whose
// entries name its records, as the engine left them. Used by the access_check program and by
// tests. Each finding is one sentence naming its file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace access_check {

// A data file and the key files that name it (a key file knows its data file once a keyed record
// call changed it); dataFile is empty for the key files of no data file known.
struct DataSetReport {
    std::string dataFile;
    std::vector<std::string> keyFiles;
    std::vector<std::string> findings;
};

struct DirectoryReport {
    std::vector<DataSetReport> dataSets;
    // What belongs to no data set: the journal, files that cannot be read.
    std::vector<std::string> findings;
    // What a repair did, one sentence each.
    std::vector<std::string> repairs;

    std::size_t FindingCount() const;
    std::vector<std::string> AllFindings() const;
};

// Rolls back an operation a dead writer left unfinished (as any opener would), then reports each
// live record that no key file names, each key that names a deleted or missing record, a key
// file's tree damage and a data file's trailing fragment. Writers of the directory wait while
// the check runs.
DirectoryReport CheckDirectory(const std::string& directory);

// Checks, then drops each trailing fragment and rebuilds each key file with findings from the
// entries it still holds that name live records, and gives what a check finds afterwards (with
// repairs filled in). A live record that no key file names stays a finding: its keys are made by
// the program that stores it.
DirectoryReport RepairDirectory(const std::string& directory);

}  // namespace access_check
