// The console table of Google Benchmark, followed by the ratios the engine is judged by: its
// time over Berkeley DB's for each find and walk row, and its add-and-delete time over the
// engine's before operations were journaled (a baseline recorded on the machine of the README's
// table, by bench/key_file_bench built from the engine of that time).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Operations, sizes, modes and engine stores as the benchmark names them
    // ("OPERATION/MODE/SIZE/STORE").
    RatioReporter(std::vector<std::string> operations, std::vector<std::string> sizes,
                  std::vector<std::string> modes, std::vector<std::string> engineStores);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void PrintRatio(const std::string& label, const std::string& store, const std::string& prefix,
                    const std::map<std::string, double>& against);

    std::vector<std::string> operations_, sizes_, modes_, engineStores_;
    std::map<std::string, double> microseconds_;
};

}  // namespace bench
