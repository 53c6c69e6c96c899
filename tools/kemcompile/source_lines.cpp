/*
 * Splits text into lines, either from memory or straight from a file, splits one line at a
 * separator character, and reads a whole file into a string. ForEachLine and ForEachFileLine pass
 * each line to the callback as a view that lasts only for that call. The file reader reuses one
 * getline buffer, so a caller must copy any line it wants to keep.
 */
#include "source_lines.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace kemc {

void ForEachLine(std::string_view text, const LineFn &each) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        each(text.substr(start, end - start));
        // This steps past the '\n'. After a last line without one, start becomes size + 1 and the
        // loop ends. A text ending in '\n' yields no empty line after it, and "a\n\nb" gives "a",
        // "", "b".
        start = end + 1;
    }
}

bool ForEachFileLine(const std::string &path, const LineFn &each) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    char *line = nullptr;
    size_t cap = 0;
    ssize_t n;
    // getline returns -1 at end of file and on error, so the loop stops on either, and ferror
    // below tells the two apart. n also counts any NUL bytes in the line, so v keeps them.
    while ((n = getline(&line, &cap, f)) > 0) {
        std::string_view v(line, static_cast<size_t>(n));
        // Only the last line of a file can lack '\n'. Because n > 0, v is never empty here, so
        // back() is defined.
        if (v.back() == '\n')
            v.remove_suffix(1);
        each(v);
    }
    std::free(line);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::vector<std::string_view> SplitAt(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

bool ReadWholeFile(const std::string &path, std::string &out) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    struct stat st {};
    // The reserve is only a size hint for regular files. Pipes and devices are read the same way
    // in chunks, just without it.
    if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode))
        out.reserve(static_cast<size_t>(st.st_size));
    // Clearing comes after the reserve, so earlier content of out is replaced, not appended to.
    out.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

} // namespace kemc
