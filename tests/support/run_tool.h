// Running one of the built programs the way a script would, for the tests
// of command-line tools.
#ifndef KEM_TESTS_SUPPORT_RUN_TOOL_H
#define KEM_TESTS_SUPPORT_RUN_TOOL_H

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kemtest {

struct ToolRun {
    int status;       // exit status, -1 when it did not start or did not exit
    std::string out;  // standard output and standard error together
};

// Runs the shell command line, its standard error joined to its output.
inline ToolRun RunTool(const std::string &cmd) {
    ToolRun r{-1, ""};
    FILE *p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace kemtest

#endif
