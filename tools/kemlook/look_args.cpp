/*
 * Splits argv into plain words, flags and options that take a value. Number and Value read the map
 * filled here, so they see only the last value given for a name, while valueList keeps every value
 * in the order given.
 */
#include "look_args.h"

#include <cstdlib>

namespace {

// Options that take a value; every other --name is a flag.
const std::set<std::string> kValued = {"--dir", "--dic", "--next", "--prev", "--list",
                                       "--opt1", "--opt2", "--opt3", "--opt4",
                                       "--strokes", "--reading", "--radical", "--part",
                                       "--code", "--pages", "--skip", "--select",
                                       "--pick", "--entry"};

} // namespace

long LookArgs::Number(const std::string &name, long def) const {
    auto it = values.find(name);
    if (it == values.end())
        return def;
    char *end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // strtol must consume the whole text: "12" gives 12, but "12x" falls back to def.
    return (end && *end == '\0') ? v : def;
}

std::string LookArgs::Value(const std::string &name) const {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

bool ParseLookArgs(int argc, char **argv, LookArgs &args, std::string &error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Anything not starting with "--", and the bare "--" itself, is kept as a word, so "-x"
        // lands in words.
        if (a.rfind("--", 0) != 0 || a == "--") {
            args.words.push_back(a);
            continue;
        }
        if (kValued.count(a)) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            // A repeated valued option overwrites values[a] but is appended to valueList again.
            args.values[a] = argv[++i];
            args.valueList.push_back({a, argv[i]});
        } else {
            // Unknown --names become flags rather than errors.
            args.flags.insert(a);
        }
    }
    // dir and dic are copied out after the loop, so an absent --dir or --dic leaves them empty.
    args.dir = args.Value("--dir");
    args.dic = args.Value("--dic");
    return true;
}
