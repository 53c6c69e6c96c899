// One EDICT line ("KANJI [KANA] /gloss/gloss/.../" or "KANA /gloss/.../",
// already in UTF-8) and its line in the dictionary source format.
#ifndef KEM_TOOLS_EDICT_LINE_H
#define KEM_TOOLS_EDICT_LINE_H

#include <string>
#include <string_view>
#include <vector>

namespace kemedict {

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
