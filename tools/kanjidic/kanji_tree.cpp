/*
 * Turns the per-character JSON composition trees into flat element lists for the component index.
 * Reader is a small recursive-descent parser. Root calls Object, which keeps only each object's
 * string "element" and its "g" array, hands "g" to Parts for child nodes and everything else to
 * Skip. ParseKanjiTree runs the reader on one file and flattens the Node tree with Collect, and
 * LoadKanjiTrees does that for every *.json file of a directory, mapping each root kanji to its
 * elements.
 */
#include "kanji_tree.h"

#include <dirent.h>

#include <fstream>

namespace kanjidic {

namespace {

// Deepest nesting Object and Skip accept; each object level under "g" and each skipped array adds
// one, so a deeper file is refused instead of recursing without bound.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxTreeFile = 1 << 20; // the largest real tree is a few KB

// One object of the tree: element stays empty when the object has no string "element", and parts
// holds only the objects of its "g" array.
struct Node {
    std::string element;
    std::vector<Node> parts;
};

// A small reader for the JSON these files use; anything it does not
// understand makes the whole file unusable rather than half read.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    // Succeeds only when one object spans the whole text apart from whitespace, so `{}x` or two
    // objects in a row are refused.
    bool Root(Node &n) {
        if (!Object(n, 0))
            return false;
        Space();
        return at_ == s_.size();
    }

private:
    std::string_view s_;
    size_t at_ = 0;

    void Space() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r'))
            ++at_;
    }
    // Skips whitespace, then consumes c only if it comes next.
    bool Take(char c) {
        Space();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Appends cp as UTF-8 in one to four bytes; e.g. U+5B66 is below 0x10000 and becomes 0xE5 0xAD
    // 0xA6.
    static void PutUtf8(std::string &out, unsigned long cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    // Reads exactly four hex digits of either case; at_ moves past the digits read even on
    // failure, and every caller then gives up.
    bool Hex4(unsigned long &v) {
        if (s_.size() - at_ < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned long>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned long>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned long>(c - 'A' + 10);
            else return false;
        }
        return true;
    }
    // Raw bytes are copied unchanged, so UTF-8 passes through; control bytes below 0x20, unknown
    // escapes and text ending before the closing quote fail.
    bool String(std::string &out) {
        out.clear();
        if (!Take('"'))
            return false;
        while (at_ < s_.size()) {
            const char c = s_[at_++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (at_ >= s_.size())
                return false;
            const char e = s_[at_++];
            switch (e) {
            case '"': case '\\': case '/': out.push_back(e); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                unsigned long cp = 0, lo = 0;
                if (!Hex4(cp))
                    return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (s_.size() - at_ < 2 || s_[at_] != '\\' || s_[at_ + 1] != 'u')
                        return false;
                    at_ += 2;
                    if (!Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF)
                        return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return false;
                }
                PutUtf8(out, cp);
                break;
            }
            default: return false;
            }
        }
        return false;
    }
    // substr clamps at the end of the text, so a truncated literal fails instead of reading past
    // it.
    bool Word(std::string_view w) {
        if (s_.substr(at_, w.size()) != w)
            return false;
        at_ += w.size();
        return true;
    }
    // Any value whose content does not matter here.
    bool Skip(int depth) {
        if (depth > kMaxDepth)
            return false;
        Space();
        if (at_ >= s_.size())
            return false;
        const char c = s_[at_];
        if (c == '"') {
            std::string ignored;
            return String(ignored);
        }
        if (c == '{') {
            Node ignored;
            return Object(ignored, depth);
        }
        if (c == '[') {
            ++at_;
            if (Take(']'))
                return true;
            do {
                if (!Skip(depth + 1))
                    return false;
            } while (Take(','));
            return Take(']');
        }
        if (c == 't') return Word("true");
        if (c == 'f') return Word("false");
        if (c == 'n') return Word("null");
        // A number is any nonempty run of sign, digit, point and exponent characters, since its
        // value is never used.
        const size_t start = at_;
        while (at_ < s_.size() && (std::string_view("+-.0123456789eE").find(s_[at_]) != std::string_view::npos))
            ++at_;
        return at_ > start;
    }
    // Each object in the array becomes a child of n, one level deeper; any other value there is
    // skipped.
    bool Parts(Node &n, int depth) {
        if (!Take('['))
            return false;
        if (Take(']'))
            return true;
        do {
            Space();
            if (at_ < s_.size() && s_[at_] == '{') {
                n.parts.emplace_back();
                if (!Object(n.parts.back(), depth + 1))
                    return false;
            } else if (!Skip(depth + 1)) {
                return false;
            }
        } while (Take(','));
        return Take(']');
    }
    // Repeated keys are accepted: a later string "element" replaces the earlier one and a second
    // "g" appends more parts. A non-string "element" is skipped like any other attribute.
    bool Object(Node &n, int depth) {
        if (depth > kMaxDepth || !Take('{'))
            return false;
        if (Take('}'))
            return true;
        do {
            std::string key;
            if (!String(key) || !Take(':'))
                return false;
            Space();
            const bool isString = at_ < s_.size() && s_[at_] == '"';
            if (key == "element" && isString) {
                if (!String(n.element))
                    return false;
            } else if (key == "g") {
                if (!Parts(n, depth))
                    return false;
            } else if (!Skip(depth + 1)) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }
};

// Depth first in document order; n's own element is not added, and a node without element adds
// nothing while its parts are still visited. For the 学 tree this gives ⺍, 冖, 子.
void Collect(const Node &n, std::vector<std::string> &out) {
    for (const Node &p : n.parts) {
        if (!p.element.empty())
            out.push_back(p.element);
        Collect(p, out);
    }
}

} // namespace

// out is changed only after the whole text parsed, so a refused file leaves it as it was.
bool ParseKanjiTree(std::string_view json, KanjiTree &out) {
    Node root;
    if (json.size() > kMaxTreeFile || !Reader(json).Root(root))
        return false;
    out.kanji = root.element;
    out.elements.clear();
    Collect(root, out.elements);
    return true;
}

bool LoadKanjiTrees(const std::string &dir, TreeSet &out, std::string &error) {
    out = TreeSet{};
    DIR *d = opendir(dir.c_str());
    if (!d) {
        error = "cannot read " + dir;
        return false;
    }
    // All names are gathered and the directory closed before any file is read; readdir gives no
    // order, so of two files with the same root kanji the one read later wins.
    std::vector<std::string> names;
    while (dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
            names.push_back(name);
    }
    closedir(d);
    for (const std::string &name : names) {
        ++out.iFiles;
        std::ifstream f(dir + "/" + name, std::ios::binary);
        // One byte more than a tree may have, so an oversized file is refused.
        std::string text(kMaxTreeFile + 1, '\0');
        f.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A file that cannot be opened reads nothing and then fails to parse, so it counts as
        // unusable; reaching end of file does not set bad.
        text.resize(static_cast<size_t>(f.gcount()));
        KanjiTree t;
        if (f.bad() || !ParseKanjiTree(text, t)) {
            ++out.iBad;
            continue;
        }
        if (t.kanji.empty()) {
            ++out.iEmpty;
            continue;
        }
        out.trees[t.kanji] = std::move(t.elements);
    }
    // Files that were present but all empty or unusable still make this fail.
    if (out.trees.empty()) {
        error = "no component tree in " + dir;
        return false;
    }
    return true;
}

} // namespace kanjidic
