// Reading a source text line by line, from memory or from a file, so that a
// compiler can parse a file without holding all of it.
#ifndef KEM_TOOLS_SOURCE_LINES_H
#define KEM_TOOLS_SOURCE_LINES_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kemc {

// One line without its '\n' (a CR before it stays).
using LineFn = std::function<void(std::string_view line)>;

// Every line of text in turn; a last line without '\n' counts, an empty
// text has none.
void ForEachLine(std::string_view text, const LineFn &each);

// The same over the lines of a file; false when it cannot be read.
bool ForEachFileLine(const std::string &path, const LineFn &each);

// The parts of s between the separators (one part more than separators).
std::vector<std::string_view> SplitAt(std::string_view s, char sep);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string &path, std::string &out);

} // namespace kemc

#endif
