// access_check: checks the engine's files of a directory, and repairs what it can. Its command
// line and exit codes are those kAccessCheck tells (access_check --help).
#include <cstdio>
#include <string>
#include <vector>

#include "access/data_set_check.h"
#include "command_line/command_line.h"

namespace {

constexpr cmdline::Program kAccessCheck{
    "access_check",
    "usage: access_check [--repair] DIR\n"
    "       access_check --help | --version\n",
    "access_check checks every data file of the indexed-file engine in the directory DIR (a site,\n"
    "or a home) with the key files whose entries name its records, and prints one line for each\n"
    "finding:\n"
    "  a live record that no key file names (no walk finds it)\n"
    "  a key that names a deleted or missing record\n"
    "  damage to a key file's tree or header\n"
    "  a trailing fragment: a partial record after a data file's last whole one\n"
    "An operation that a killed writer left unfinished is rolled back first, as the next program to\n"
    "open a file there would; writers of DIR wait while the check runs. A key file is paired with\n"
    "its data file once a record and its keys were changed together in it.\n"
    "\n"
    "Options:\n"
    "  --repair       drop each trailing fragment and rebuild each key file with a finding from\n"
    "                 the entries it still holds that name live records, then check again; a live\n"
    "                 record that no key file names stays a finding (its keys are made by the\n"
    "                 program that stores it: CREWDESK's Rebuild Files makes them for a site)\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Exit codes: 0 nothing found (after --repair: nothing left); 1 findings; 2 a wrong command\n"
    "line.\n"};

}  // namespace

int main(int argc, char** argv) {
    bool repair = false;
    std::vector<std::string> rest;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto exit = cmdline::ReadOptions(kAccessCheck, args, {cmdline::Option::Flag("repair", &repair)}, &rest)) {
        return *exit;
    }
    if (rest.size() == 2 && rest[1] == "--repair") {
        repair = true;
        rest.pop_back();
    }
    if (rest.size() != 1) return cmdline::WrongUsage(kAccessCheck, rest.empty() ? "no directory given" : "one directory only");
    const std::string& directory = rest[0];
    access_check::DirectoryReport report =
        repair ? access_check::RepairDirectory(directory) : access_check::CheckDirectory(directory);
    for (const std::string& done : report.repairs) std::printf("repaired %s/%s\n", directory.c_str(), done.c_str());
    std::vector<std::string> findings = report.AllFindings();
    for (const std::string& finding : findings) {
        std::printf("%s%s\n", finding.rfind('/', 0) == 0 ? "" : (directory + "/").c_str(), finding.c_str());
    }
    std::printf("%zu data sets, %zu findings\n", report.dataSets.size(), findings.size());
    return findings.empty() ? 0 : 1;
}
