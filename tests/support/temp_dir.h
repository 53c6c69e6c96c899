// A temporary directory for one test or one fixture.
#ifndef KEM_TESTS_SUPPORT_TEMP_DIR_H
#define KEM_TESTS_SUPPORT_TEMP_DIR_H

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace kemtest {

// A directory that exists for the life of the object, below $TMPDIR (or
// /tmp); path() is empty when it could not be made.
class TempDir {
public:
    TempDir() {
        const char *tmp = getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/kemtest-XXXXXX";
        char *p = mkdtemp(tmpl.data());
        path_ = p ? p : "";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace kemtest

#endif
