/*
 * Parses EDICT lines into word, reading and glosses and renders them as lines of the main and the
 * option dictionary source. EdictLines converts EUC-JP input to UTF-8 one line at a time through
 * one iconv handle that it opens and closes itself. ForEach hands each decoded line to a callback,
 * where ParseEdictLine fills an EdictEntry that SourceLine or OptSourceLine can format.
 */
#include "edict_line.h"

#include <iconv.h>

namespace kemedict {

namespace {

// Besides spaces and tabs, a trailing CR is stripped so that CRLF files parse like LF ones.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Headwords go into TAB- and ';'-separated fields.
bool UsableHeadword(std::string_view s) {
    if (s.empty())
        return false;
    // Bytes from 0x80 up pass, so UTF-8 kana and kanji are accepted; TAB fails as a control byte.
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x20 || c == ';' || c == ' ')
            return false;
    }
    return true;
}

} // namespace

bool ParseEdictLine(std::string_view line, EdictEntry &out) {
    out = EdictEntry{};
    line = Trim(line);
    // The short-circuit keeps back() off an empty line, because find fails first. Example: "語 [ご]
    // /word/(P)/" gives the head "語 [ご]" and the body "word/(P)".
    const size_t slash = line.find(" /");
    if (slash == std::string_view::npos || line.back() != '/')
        return false;
    std::string_view head = Trim(line.substr(0, slash));
    // The body drops the " /" and the final '/'. For "a /b/" (size 5, slash 1) it is substr(3, 1),
    // which is "b".
    std::string_view body = line.substr(slash + 2, line.size() - slash - 3);

    const size_t open = head.find('[');
    // A '[' makes the head valid only if it ends in ']'. The reading is the trimmed text between
    // them, and the word is whatever comes before the '['.
    if (open != std::string_view::npos) {
        if (head.back() != ']')
            return false;
        out.reading = std::string(Trim(head.substr(open + 1, head.size() - open - 2)));
        head = Trim(head.substr(0, open));
        if (!UsableHeadword(out.reading))
            return false;
    }
    if (!UsableHeadword(head))
        return false;
    out.word = std::string(head);

    size_t start = 0;
    // The loop runs while start <= size, so the field after the last '/' is still read. Empty
    // fields and the markers are skipped, but tags such as "(n)" stay in the gloss.
    while (start <= body.size()) {
        size_t end = body.find('/', start);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view g = Trim(body.substr(start, end - start));
        start = end + 1;
        if (g.empty() || g == "(P)" || g.substr(0, 4) == "EntL")
            continue;
        out.glosses.emplace_back(g);
    }
    return true;
}

std::string GlossText(const std::vector<std::string> &glosses) {
    std::string out;
    for (size_t i = 0; i < glosses.size(); ++i) {
        if (i != 0)
            out += "; ";
        for (char c : glosses[i]) {
            switch (c) {
            case '\\': out += "\\\\"; break;
            case '[': out += "\xEF\xBC\xBB"; break;  // ［
            case ']': out += "\xEF\xBC\xBD"; break;  // ］
            case '{': out += "\xEF\xBD\x9B"; break;  // ｛
            case '}': out += "\xEF\xBD\x9D"; break;  // ｝
            case '|': out += "\xEF\xBD\x9C"; break;  // ｜
            default:
                // TABs and other controls would break the line format.
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
            }
        }
    }
    return out;
}

std::string SourceLine(const EdictEntry &e) {
    const std::string gloss = GlossText(e.glosses);
    // With no reading, the word fills the reading field and the notation is left empty. The one
    // escaped gloss text fills both the Kokugo and the Waei field.
    const bool kanaOnly = e.reading.empty();
    return (kanaOnly ? e.word : e.reading) + '\t' + (kanaOnly ? std::string() : e.word) +
           "\t\t" + gloss + '\t' + gloss;
}

std::string OptSourceLine(const EdictEntry &e) {
    std::string gloss;
    for (size_t i = 0; i < e.glosses.size(); ++i) {
        if (i != 0)
            gloss += "; ";
        for (char c : e.glosses[i]) {
            // '|' would start a new display line; controls break the format.
            if (c == '|')
                gloss += "\xEF\xBC\x8F"; // ／
            else
                gloss += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    const bool kanaOnly = e.reading.empty();
    return (kanaOnly ? e.word : e.reading) + '\t' + (kanaOnly ? std::string() : e.word) +
           '\t' + gloss;
}

// iconv_open returns (iconv_t)-1 on failure, which is what Ready tests; the destructor closes only
// a handle that opened.
EdictLines::EdictLines() : cd_(iconv_open("UTF-8", "EUC-JP")) {}

EdictLines::~EdictLines() {
    if (Ready())
        iconv_close(static_cast<iconv_t>(cd_));
}

bool EdictLines::Ready() const {
    return static_cast<iconv_t>(cd_) != reinterpret_cast<iconv_t>(-1);
}

void EdictLines::ForEach(std::string_view eucText,
                         const std::function<void(const std::string &utf8, bool bDecoded)> &each) {
    const auto cd = static_cast<iconv_t>(cd_);
    bool header = true;
    std::string utf8;
    // A last line with no newline is still read, and setting start past the end stops the loop.
    for (size_t start = 0; start < eucText.size();) {
        size_t end = eucText.find('\n', start);
        if (end == std::string_view::npos)
            end = eucText.size();
        const std::string_view line = eucText.substr(start, end - start);
        start = end + 1;
        // The first line is dropped whatever it holds, as the file's header entry.
        if (header) {
            header = false;
            continue;
        }
        if (line.empty() || line == "\r")
            continue;
        // The buffer is sized at three output bytes per input byte plus a few spare.
        utf8.assign(line.size() * 3 + 4, '\0');
        char *pin = const_cast<char *>(line.data());
        char *pout = utf8.data();
        size_t inLeft = line.size();
        size_t outLeft = utf8.size();
        // Resetting the shift state before each line keeps a line that failed halfway from
        // affecting the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool bDecoded = iconv(cd, &pin, &inLeft, &pout, &outLeft) != static_cast<size_t>(-1);
        // On failure the buffer is not resized and may hold partial output and NULs, so a callback
        // must ignore utf8 when bDecoded is false.
        if (bDecoded)
            utf8.resize(utf8.size() - outLeft);
        each(utf8, bDecoded);
    }
}

} // namespace kemedict
