// The console table of Google Benchmark, followed by one benchmark's real time over another's at
// each argument both ran with ("NAME/ARGUMENT"), in the order the first one ran them.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class FamilyRatioReporter : public benchmark::ConsoleReporter {
public:
    // The ratio printed is numerator / denominator, under the title. The table has colours only on
    // a terminal.
    FamilyRatioReporter(std::string numerator, std::string denominator, std::string title);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Times {
        double total = 0;
        int runs = 0;
    };
    // Times of the family's runs by argument, in the order first reported.
    using FamilyTimes = std::vector<std::pair<std::string, Times>>;

    static void Add(FamilyTimes& family, const std::string& argument, double time);
    static const Times* Find(const FamilyTimes& family, const std::string& argument);

    std::string numerator_, denominator_, title_;
    FamilyTimes numeratorTimes_, denominatorTimes_;
};

}  // namespace bench
