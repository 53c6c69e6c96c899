// kemlook --status: which dictionary files opened and what they hold.
#ifndef KEM_TOOLS_KEMLOOK_STATUS_H
#define KEM_TOOLS_KEMLOOK_STATUS_H

#include <cstdio>
#include <string>

// Opens the dictionary set in dir, prints a report to out and returns the
// process exit status: 0 when every dictionary is usable, 1 otherwise.
int PrintStatus(const std::string &dir, FILE *out);

#endif
