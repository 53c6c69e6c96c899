// kemlook's command line: the dictionary directory, which dictionary, the
// words, and options of the form --name or --name VALUE.
#ifndef KEM_TOOLS_KEMLOOK_LOOK_ARGS_H
#define KEM_TOOLS_KEMLOOK_LOOK_ARGS_H

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct LookArgs {
    std::string dir;
    std::string dic;                  // koku, waei, ... ("" = status only)
    std::vector<std::string> words;   // UTF-8
    std::map<std::string, std::string> values; // --name VALUE (the last one given)
    std::vector<std::pair<std::string, std::string>> valueList; // every --name VALUE, in order
    std::set<std::string> flags;      // --name

    bool Has(const std::string &flag) const { return flags.count(flag) != 0; }
    // The value of --name as a number, or def when absent.
    long Number(const std::string &name, long def) const;
    std::string Value(const std::string &name) const;
};

// Parses argv; false with a message for a malformed command line.
bool ParseLookArgs(int argc, char **argv, LookArgs &args, std::string &error);

#endif
