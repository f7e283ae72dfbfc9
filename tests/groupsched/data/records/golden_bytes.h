// Golden records kept as hex text under tests/fixtures/records (written by make_fixtures.py
// from the file format), and the bytes of a record to compare with them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string GoldenBytes(const std::string& name) {
    std::ifstream in(std::string(RECORDS_FIXTURE_DIR) + "/" + name + ".hex");
    std::string bytes;
    unsigned value = 0;
    while (in >> std::hex >> value) bytes.push_back(static_cast<char>(value));
    return bytes;
}

template <class Record>
std::string RecordBytes(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace testsupport
