#include "ratio_reporter.h"

#include <cstdio>

namespace bench {
namespace {

// Microseconds (real time) of an add with its delete on the engine before operations were
// journaled, by "MODE/SIZE": bench/key_file_bench built from that engine, run on the machine of
// the README's table just before it.
const std::map<std::string, double> kAddDeleteBaseline = {
    {"kept_open/1000", 20.1},  {"kept_open/100000", 19.9},  {"kept_open/1000000", 20.9},
    {"open_close/1000", 39.7}, {"open_close/100000", 41.2}, {"open_close/1000000", 45.6},
};

}  // namespace

RatioReporter::RatioReporter(std::vector<std::string> operations, std::vector<std::string> sizes,
                             std::vector<std::string> modes, std::vector<std::string> engineStores)
    : operations_(std::move(operations)), sizes_(std::move(sizes)), modes_(std::move(modes)),
      engineStores_(std::move(engineStores)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.iterations > 0) microseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::PrintRatio(const std::string& label, const std::string& store, const std::string& prefix,
                               const std::map<std::string, double>& against) {
    std::printf("%-40s", label.c_str());
    for (const std::string& size : sizes_) {
        auto engine = microseconds_.find(prefix + size + "/" + store);
        auto other = against.find(prefix + size);
        if (engine == microseconds_.end() || other == against.end() || other->second <= 0) {
            std::printf("       -");
        } else {
            std::printf("  %6.2f", engine->second / other->second);
        }
    }
    std::printf("\n");
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    // Berkeley DB's times by "OPERATION/MODE/SIZE".
    std::map<std::string, double> berkeley;
    for (const auto& [name, time] : microseconds_) {
        const std::string suffix = "/berkeley_db";
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            berkeley[name.substr(0, name.size() - suffix.size())] = time;
        }
    }
    std::printf("\nengine / Berkeley DB, for");
    for (const std::string& size : sizes_) std::printf(" %s", size.c_str());
    std::printf(" keys:\n");
    for (const std::string& op : operations_) {
        if (op == "add_and_delete") continue;
        for (const std::string& mode : modes_) {
            for (const std::string& store : engineStores_) {
                PrintRatio(op + " " + mode + " " + store, store, op + "/" + mode + "/", berkeley);
            }
        }
    }
    std::map<std::string, double> baseline;
    for (const auto& [key, time] : kAddDeleteBaseline) baseline["add_and_delete/" + key] = time;
    std::printf("\nadd and delete, engine / the engine before journaling (recorded baseline):\n");
    for (const std::string& mode : modes_) {
        for (const std::string& store : engineStores_) {
            PrintRatio("add_and_delete " + mode + " " + store, store, "add_and_delete/" + mode + "/", baseline);
        }
    }
}

}  // namespace bench
