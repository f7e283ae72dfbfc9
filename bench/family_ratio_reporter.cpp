#include "family_ratio_reporter.h"

#include <unistd.h>

#include <cstdio>

namespace bench {

FamilyRatioReporter::FamilyRatioReporter(std::string numerator, std::string denominator, std::string title)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      numerator_(std::move(numerator)), denominator_(std::move(denominator)), title_(std::move(title)) {}

void FamilyRatioReporter::Add(FamilyTimes& family, const std::string& argument, double time) {
    for (auto& [known, times] : family) {
        if (known == argument) {
            times.total += time;
            ++times.runs;
            return;
        }
    }
    family.push_back({argument, Times{time, 1}});
}

const FamilyRatioReporter::Times* FamilyRatioReporter::Find(const FamilyTimes& family, const std::string& argument) {
    for (const auto& [known, times] : family) {
        if (known == argument) return &times;
    }
    return nullptr;
}

void FamilyRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Repetitions of one argument are averaged; the aggregates and failed runs are left out.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) continue;
        // Seconds per iteration, whatever unit either family prints in.
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (run.run_name.function_name == numerator_) Add(numeratorTimes_, run.run_name.args, seconds);
        if (run.run_name.function_name == denominator_) Add(denominatorTimes_, run.run_name.args, seconds);
    }
}

void FamilyRatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%s\n", title_.c_str());
    for (const auto& [argument, times] : numeratorTimes_) {
        const Times* other = Find(denominatorTimes_, argument);
        if (other == nullptr || other->total <= 0) {
            std::printf("%8s        -\n", argument.c_str());
        } else {
            std::printf("%8s  %7.2f\n", argument.c_str(), (times.total / times.runs) / (other->total / other->runs));
        }
    }
}

}  // namespace bench
