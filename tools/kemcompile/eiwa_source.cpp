/*
 * Parses the English-Japanese source text into an EiwaSource, one line at a time. Each line is
 * split at tabs and its first field chooses an entry, a derived form or an idiom; words are turned
 * into one-byte dictionary codes by EnglishToCode, and text fields into encoded bytes by
 * EncodeEiwaText. A line that fails a check is not stored, and its reason is counted in
 * src.rejected instead. ParseEiwaSource only feeds each line to ParseEiwaLine, so whole-text and
 * line-by-line parsing give the same result.
 */
#include "eiwa_source.h"

#include <cstdlib>

#include "kemwsub.h"
#include "meaning_text.h"
#include "sjis_text.h"
#include "source_lines.h"

namespace kemc {

namespace {

constexpr size_t kMaxHead = 46;
constexpr size_t kMaxBody = 972;
constexpr size_t kMaxIdiomRecord = 255;

// Writes a 16-bit code as two raw-byte escapes; for example 0x815F becomes "\x81\x5F", which
// EncodeMeaning later reads back as two bytes.
void Hex(std::string &out, unsigned code) {
    static const char *digits = "0123456789ABCDEF";
    for (int shift : {12, 8, 4, 0}) {
        if (shift == 12 || shift == 4)
            out += "\\x";
        out += digits[(code >> shift) & 0xF];
    }
}

// A letter is a code whose sort-key primary is in 0x34-0x4D, the 26 codes that KeyInitial maps to
// letter initials 1-26.
bool HasLetter(const std::string &code) {
    for (unsigned char c : code) {
        unsigned k = GetSortKey(c) >> 8;
        if (k >= 0x34 && k <= 0x4D)
            return true;
    }
    return false;
}

} // namespace

const char *EiwaRejectName(EiwaReject why) {
    static const char *const names[] = {
        "none", "bad line", "bad headword", "headword too long", "bad text",
        "body too long", "derived form without its headword",
        "derived form shadowed or repeated", "bad idiom", "idiom too long"};
    return names[static_cast<size_t>(why)];
}

bool EnglishToCode(std::string_view text, std::string &out) {
    out.clear();
    thread_local std::u32string cps;  // kept: one allocation for all texts
    if (!DecodeUtf8(text, cps))
        return false;
    for (char32_t c : cps) {
        SjisChar s = ToSjis(c);
        if (s.nBytes == 0)
            return false;
        // A one-byte character is first widened by CnvAsc2SJ, so CnvSJ2C always receives a
        // two-byte form.
        WORD w = s.nBytes == 1 ? CnvAsc2SJ(s.code) : s.code;
        WORD code = CnvSJ2C(w);
        // Each code must fit in one byte of out, so 0, 0xFFFF and anything above 0xFF reject the
        // whole word.
        if (code == 0xFFFF || code == 0 || code > 0xFF)
            return false;
        out += static_cast<char>(code);
    }
    return true;
}

EiwaReject EncodeEiwaText(std::string_view src, Bytes &out) {
    // The marks become raw-byte escapes, then the meaning encoder does the rest.
    std::string plain;
    for (size_t i = 0; i < src.size();) {
        // A backslash and the character after it are copied as a pair, so an escaped brace never
        // starts a mark.
        if (src[i] == '\\' && i + 1 < src.size()) {
            plain += src.substr(i, 2);
            i += 2;
            continue;
        }
        if (src[i] != '{') {
            plain += src[i++];
            continue;
        }
        // A mark runs to the first '}' after it; a '{' with no closing brace makes the field
        // BadText.
        size_t close = src.find('}', i);
        if (close == std::string_view::npos)
            return EiwaReject::BadText;
        std::string_view mark = src.substr(i + 1, close - i - 1);
        // For example, {pos 3} gives 0xEBC9 + 3 - 1 = 0xEBCB. Non-digits after the name make atoi
        // return 0, which the range check rejects.
        auto numbered = [&](std::string_view name, unsigned first, unsigned count) -> bool {
            if (mark.substr(0, name.size()) != name)
                return false;
            int n = std::atoi(std::string(mark.substr(name.size())).c_str());
            if (n < 1 || static_cast<unsigned>(n) > count)
                return false;
            Hex(plain, first + static_cast<unsigned>(n) - 1);
            return true;
        };
        if (mark == "n")
            Hex(plain, 0x815F);
        else if (mark == "'")
            Hex(plain, 0x814C);
        else if (mark == "`")
            Hex(plain, 0x814D);
        else if (!numbered("pos ", 0xEBC9, 12) && !numbered("pron ", 0xEB9F, 10) &&
                 !numbered("infl ", 0xEBD5, 8))
            return EiwaReject::BadText;
        i = close + 1;
    }
    if (EncodeMeaning(plain, out) != Reject::None)
        return EiwaReject::BadText;
    return EiwaReject::None;
}

namespace {

// Block bytes that a text may not hold: they would end its block early.
bool HoldsByte(const Bytes &text, uint8_t a, uint8_t b) {
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t c = text[i];
        // A two-byte lead also skips its trail byte, so a trail byte equal to a or b does not
        // count. Bytes 237-239 and 252-254 are tested as single bytes.
        bool lead = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) &&
                    !(c >= 237 && c <= 239) && !(c >= 252 && c <= 254);
        if (lead) {
            ++i;
            continue;
        }
        if (c == a || c == b)
            return true;
    }
    return false;
}

EiwaReject ParseEntry(const std::vector<std::string_view> &f, EiwaEntry &e) {
    // The fields are kind, headword and meaning, then optional examples and inflections.
    if (f.size() < 3 || f.size() > 5)
        return EiwaReject::BadLine;
    if (!EnglishToCode(f[1], e.head) || e.head.empty() || !HasLetter(e.head))
        return EiwaReject::BadHeadword;
    if (e.head.size() > kMaxHead)
        return EiwaReject::HeadTooLong;
    Bytes meaning, examples, inflections;
    if (EncodeEiwaText(f[2], meaning) != EiwaReject::None ||
        (f.size() > 3 && EncodeEiwaText(f[3], examples) != EiwaReject::None) ||
        (f.size() > 4 && EncodeEiwaText(f[4], inflections) != EiwaReject::None))
        return EiwaReject::BadText;
    // 0x02 and 0xFF separate the body's parts, so a part may not hold a separator that could end
    // it early.
    if (HoldsByte(meaning, 0x02, 0xFF) || HoldsByte(examples, 0xFF, 0xFF) ||
        HoldsByte(inflections, 0xFF, 0xFF))
        return EiwaReject::BadText;
    // With no examples but with inflections, the body is the meaning, then 0xFF and the
    // inflections, with no 0x02.
    e.body = meaning;
    if (!examples.empty()) {
        e.body.push_back(0x02);
        e.body.insert(e.body.end(), examples.begin(), examples.end());
    }
    if (!inflections.empty()) {
        e.body.push_back(0xFF);
        e.body.insert(e.body.end(), inflections.begin(), inflections.end());
    }
    if (e.body.size() > kMaxBody)
        return EiwaReject::BodyTooLong;
    return EiwaReject::None;
}

EiwaReject ParseIdiom(const std::vector<std::string_view> &f, EiwaIdiom &idiom) {
    if (f.size() != 3)
        return EiwaReject::BadLine;
    // The idiom ends at code 4 (the slash), so it cannot hold one.
    if (!EnglishToCode(f[1], idiom.text) || !HasLetter(idiom.text) ||
        idiom.text.find('\x04') != std::string::npos)
        return EiwaReject::BadIdiom;
    if (EncodeEiwaText(f[2], idiom.meaning) != EiwaReject::None)
        return EiwaReject::BadText;
    // The record is one byte, the idiom text, one more byte and the meaning; for example, 20 + 200
    // + 2 = 222 fits within 255.
    if (1 + idiom.text.size() + 1 + idiom.meaning.size() > kMaxIdiomRecord)
        return EiwaReject::IdiomTooLong;
    return EiwaReject::None;
}

} // namespace

void ParseEiwaLine(std::string_view line, EiwaSource &src) {
    // Dropping a trailing carriage return lets CRLF sources parse like LF ones.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line[0] == '#')
        return;
    ++src.iLines;
    auto f = SplitAt(line, '\t');
    EiwaReject why = EiwaReject::BadLine;
    if (f[0] == "E") {
        EiwaEntry e;
        why = ParseEntry(f, e);
        if (why == EiwaReject::None)
            src.entries.push_back(std::move(e));
    } else if (f[0] == "D") {
        // Only the form needs a letter. Whether base names a headword, or whether form repeats
        // one, is not checked here.
        EiwaDerived d;
        if (f.size() != 3)
            why = EiwaReject::BadLine;
        else if (!EnglishToCode(f[1], d.form) || !HasLetter(d.form) ||
                 !EnglishToCode(f[2], d.base))
            why = EiwaReject::BadHeadword;
        else if (d.form.size() > kMaxHead)
            why = EiwaReject::HeadTooLong;
        else {
            why = EiwaReject::None;
            src.derived.push_back(std::move(d));
        }
    } else if (f[0] == "I") {
        EiwaIdiom idiom;
        why = ParseIdiom(f, idiom);
        if (why == EiwaReject::None)
            src.idioms.push_back(std::move(idiom));
    }
    if (why != EiwaReject::None)
        ++src.rejected[static_cast<size_t>(why)];
}

EiwaSource ParseEiwaSource(std::string_view text) {
    EiwaSource src;
    ForEachLine(text, [&src](std::string_view line) { ParseEiwaLine(line, src); });
    return src;
}

} // namespace kemc
