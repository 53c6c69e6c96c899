// One EDICT line ("KANJI [KANA] /gloss/gloss/.../" or "KANA /gloss/.../",
// already in UTF-8) and its line in the dictionary source format.
#ifndef KEM_TOOLS_EDICT_LINE_H
#define KEM_TOOLS_EDICT_LINE_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kemedict {

// Decodes the entry lines of an EDICT file (EUC-JP) to UTF-8 one by one:
// the file's first line (its own header) and empty lines are left out.
class EdictLines {
public:
    EdictLines();
    ~EdictLines();
    EdictLines(const EdictLines &) = delete;
    EdictLines &operator=(const EdictLines &) = delete;
    // False when the system has no EUC-JP converter.
    bool Ready() const;
    // each(utf8, bDecoded) for every entry line; bDecoded is false for a
    // line that is not EUC-JP.
    void ForEach(std::string_view eucText,
                 const std::function<void(const std::string &utf8, bool bDecoded)> &each);

private:
    void *cd_;  // the iconv converter
};

struct EdictEntry {
    std::string word;     // the headword as written (kanji, or kana alone)
    std::string reading;  // the bracketed kana; empty when there is none
    std::vector<std::string> glosses;
};

// False when the line is not in the EDICT layout. Popularity markers "(P)"
// and sequence numbers "EntL..." are left out of the glosses; part-of-speech
// and field tags stay, they are part of the gloss text.
bool ParseEdictLine(std::string_view line, EdictEntry &out);

// The glosses as one meaning in the source format: joined with "; ",
// backslashes escaped, and the characters that start lines in Waei text
// ([ { |) and their partners written full width.
std::string GlossText(const std::vector<std::string> &glosses);

// reading TAB notation TAB (no derived) TAB Kokugo TAB Waei. With no
// reading the word is its own reading and notation.
std::string SourceLine(const EdictEntry &e);

// The packaged option dictionary source line: reading TAB notation TAB the
// glosses joined with "; ". With no reading the word is its own reading and
// has no notation.
std::string OptSourceLine(const EdictEntry &e);

} // namespace kemedict

#endif
