// Checks of what the user types: headwords, meanings and the find text.
#include <cstdio>
#include <cstring>
#include <vector>

#include "kemut.h"
#include "knjlib.h"

namespace {

// The limits count characters, not bytes. IndexCheck refuses the 51st headword character, and
// MeanConv counts a line break as one character. kMaxImiBytes is checked by EntryCheck on the raw
// typed text, before MeanConv runs.
constexpr int kMaxMidasiChars = 50;
constexpr int kMaxImiChars = 325;
constexpr size_t kMaxImiBytes = 650;

// Appends a two-byte value high byte first, so a value from mbbtombc lands in the string as a lead
// and trail pair.
void Put(std::string *out, unsigned int c) {
    out->push_back(static_cast<char>(c >> 8));
    out->push_back(static_cast<char>(c & 0xFF));
}

}  // namespace

// Rewrites the headword in double-byte characters and writes it back only when every character is
// accepted. It returns 1 and leaves the headword unchanged on a lone final lead byte, on a pair
// outside the four accepted classes, or on a single byte that mbbtombc returns unchanged.
int IndexCheck(std::string *midasi) {
    std::string out;
    const std::string &s = *midasi;
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++chars) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned int wide;
        if (ismbblead(c)) {
            if (i + 1 >= s.size()) return 1;
            wide = c * 256u + static_cast<unsigned char>(s[i + 1]);
            if (!ismbcalpha(wide) && !ismbchira(wide) && !ismbckata(wide) && !ismbcsymbol(wide))
                return 1;
            i += 2;
        } else {
            wide = mbbtombc(c);
            if (wide == c) return 1;
            ++i;
        }
        // A longer headword is refused rather than cut: what the user typed
        // is not silently lost.
        if (chars >= kMaxMidasiChars) return 1;
        Put(&out, wide);
    }
    *midasi = out;
    return 0;
}

// A CR LF pair or a lone LF becomes ｜ and counts as one character. Double-byte pairs and printable
// single bytes are copied. A control byte returns 1 with the text untouched, while an over-long
// meaning is still written back before 1 is returned.
int MeanConv(std::string *imi) {
    std::string out;
    const std::string &s = *imi;
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++chars) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += "｜";
            i += 2;
        } else if (c == '\n') {
            out += "｜";
            ++i;
        } else if (ismbblead(c) && i + 1 < s.size()) {
            out.append(s, i, 2);
            i += 2;
        } else if (c < 0x20 || c == 0x7F) {
            return 1;  // no character of a meaning: the build would reject it
        } else {
            out.push_back(static_cast<char>(c));
            ++i;
        }
    }
    *imi = out;
    return chars > kMaxImiChars ? 1 : 0;
}

// The checks run in order, so a caller sees only the first problem: an empty or refused headword
// stops before the meaning is looked at.
int EntryCheck(std::string *midasi, std::string *imi) {
    if (midasi->empty() || IndexCheck(midasi) != 0) return 1;
    if (imi->empty()) return 2;
    if (imi->size() > kMaxImiBytes || MeanConv(imi) != 0) return 3;
    return 0;
}

// Single bytes are widened as in IndexCheck and double-byte pairs are kept. A byte that cannot be
// widened returns 1, and more than three characters returns 2; in both cases szFindText is left
// unchanged.
int FindCharCheck(const char *typed) {
    std::string out;
    int chars = 0;
    for (size_t i = 0; typed[i]; ++chars) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (ismbblead(c) && typed[i + 1]) {
            out.append(typed + i, 2);
            i += 2;
        } else {
            unsigned int wide = mbbtombc(c);
            if (wide == c) return 1;
            Put(&out, wide);
            ++i;
        }
    }
    if (chars > 3) return 2;
    std::snprintf(szFindText, sizeof szFindText, "%s", out.c_str());
    return 0;
}

// Both the find text and each headword are upper-cased by mbcuprStrings, then compared over the
// find text's length, so the find text matches any headword it begins. The first match's index is
// returned. With no match the result is 0 when the table has entries and -1 only for an empty
// table. An empty find text matches entry 0.
int FindExec() {
    char find[sizeof szFindText];
    std::memcpy(find, szFindText, sizeof find);
    mbcuprStrings(find);
    size_t n = std::strlen(find);
    for (int i = 0; i < iEntryCnt; ++i) {
        std::string h = aEntry[i].strMidasi;
        std::vector<char> up(h.begin(), h.end());
        up.push_back('\0');
        mbcuprStrings(up.data());
        if (std::strncmp(up.data(), find, n) == 0) return i;
    }
    return iEntryCnt > 0 ? 0 : -1;
}
