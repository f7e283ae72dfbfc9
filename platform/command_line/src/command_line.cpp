#include "command_line/command_line.h"

#include <cstdio>

namespace cmdline {
namespace {

bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

std::optional<int> ReadOptions(const Program& program, const std::vector<std::string>& args,
                               std::initializer_list<Option> options, std::vector<std::string>* rest) {
    std::size_t i = 0;
    for (; i < args.size() && IsOption(args[i]); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help") {
            std::printf("%s\n%s", program.usage, program.help);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", program.name, WG_VERSION);
            return 0;
        }
        const Option* known = nullptr;
        for (const Option& option : options)
            if (arg == option.name) known = &option;
        if (known == nullptr) return WrongUsage(program, "unknown option " + arg);
        if (known->flag != nullptr) {
            *known->flag = true;
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) return WrongUsage(program, arg + " needs a value");
        const std::string& value = args[++i];
        if (known->value != nullptr) *known->value = value;
        else known->values->push_back(value);
    }
    if (rest != nullptr) rest->assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    else if (i < args.size()) return WrongUsage(program, "unexpected argument " + args[i]);
    return std::nullopt;
}

int WrongUsage(const Program& program, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n%s", program.name, reason.c_str(), program.usage);
    return kWrongUsage;
}

}  // namespace cmdline
