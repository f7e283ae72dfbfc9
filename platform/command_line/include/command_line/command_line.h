// The command line of the system's programs, read the same way by each: options "--NAME VALUE"
// and "--NAME" up to the first other argument (or up to "--"), and for every program "--help"
// (its usage and help on standard output) and "--version", both ending the program with 0. A
// command line that is not understood gets the reason and the usage on standard error, and 2.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace cmdline {

// What a program says of itself: its usage lines ("usage: NAME ...\n"), and what --help adds to
// them (its options, the words it uses, where its files go).
struct Program {
    const char* name;
    const char* usage;
    const char* help;
};

// One option of a program, made by one of the three kinds below.
struct Option {
    // --NAME sets *flag.
    static Option Flag(const char* name, bool* flag) { return {name, flag, nullptr, nullptr}; }
    // --NAME VALUE stores VALUE in *value (a later one wins).
    static Option Value(const char* name, std::string* value) { return {name, nullptr, value, nullptr}; }
    // --NAME VALUE, which may be given more than once, appends VALUE to *values.
    static Option Values(const char* name, std::vector<std::string>* values) {
        return {name, nullptr, nullptr, values};
    }

    const char* name;
    bool* flag;
    std::string* value;
    std::vector<std::string>* values;
};

// The exit code of a command line that is not understood.
inline constexpr int kWrongUsage = 2;

// Reads the options at the front of args; the arguments after them are left in *rest (with rest
// null, any other argument is wrong). The exit code when the program is to end at once: 0 after
// --help or --version (answered), 2 after an unknown option or a missing value (said, with the
// usage); nothing when the program is to go on.
std::optional<int> ReadOptions(const Program& program, const std::vector<std::string>& args,
                               std::initializer_list<Option> options, std::vector<std::string>* rest);

// Says "NAME: REASON" and the usage on standard error; gives kWrongUsage.
int WrongUsage(const Program& program, const std::string& reason);

}  // namespace cmdline
