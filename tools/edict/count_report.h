// The importers' reports: one "what: count" line each.
#ifndef KEM_TOOLS_COUNT_REPORT_H
#define KEM_TOOLS_COUNT_REPORT_H

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace kemedict {

using CountLine = std::pair<const char *, size_t>;

inline void PrintCounts(std::FILE *to, std::initializer_list<CountLine> lines) {
    for (const CountLine &l : lines)
        std::fprintf(to, "%s: %zu\n", l.first, l.second);
}

} // namespace kemedict

#endif
