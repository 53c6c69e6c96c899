#include "option_source.h"

#include <cstring>

#include "kemwsub.h"
#include "sjis_text.h"
#include "source_lines.h"
#include "t6option.h"

namespace kemc {

namespace {

constexpr uint16_t kLineMark = 0x8162;  // ｜

uint16_t PairAt(const std::string &s, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[i]) << 8 | static_cast<uint8_t>(s[i + 1]));
}

// Whether the notation indexes have a cell for a character: JIS rows
// 0x21-0x28 and 0x30-0x74.
bool NotationIndexable(uint16_t sjis) {
    const WORD jis = CnvSJ2J(sjis);
    const unsigned h = jis >> 8, l = jis & 0xFF;
    return l >= 0x21 && l <= 0x7E && ((h >= 0x21 && h <= 0x28) || (h >= 0x30 && h <= 0x74));
}

} // namespace

const char *OptRejectName(OptReject why) {
    switch (why) {
    case OptReject::None: return "accepted";
    case OptReject::BadLine: return "not three fields or not UTF-8";
    case OptReject::NotShiftJis: return "character not in Shift-JIS";
    case OptReject::BadHeadword: return "headword without a searchable reading";
    case OptReject::HeadwordTooLong: return "headword over 100 bytes";
    case OptReject::BadMeaning: return "empty meaning";
    case OptReject::MeaningTooLong: return "meaning too long";
    default: return "?";
    }
}

bool OptToFullWidth(std::string_view text, std::string &out) {
    out.clear();
    thread_local std::u32string cps;  // kept: one allocation for all texts
    if (!DecodeUtf8(text, cps))
        return false;
    std::string sjis;
    for (char32_t c : cps) {
        // The grave accent has no full-width form: the engine's conversion
        // would end the word there.
        if (c < 0x20 || c == 0x7F || c == U'`')
            return false;
        const SjisChar s = ToSjis(c);
        if (s.nBytes == 0)
            return false;
        PutSjis(sjis, s);
    }
    std::string buf(sjis.size() * 2 + 4, '\0');
    CnvStrHan2Zen(buf.data(), sjis.c_str(), static_cast<LONG>(sjis.size() + 1));
    buf.resize(std::strlen(buf.c_str()));
    out = buf;
    return out.size() % 2 == 0;
}

bool EncodeOptMeaning(std::string_view text, Bytes &out) {
    out.clear();
    thread_local std::u32string cps;  // kept: one allocation for all texts
    if (!DecodeUtf8(text, cps))
        return false;
    for (char32_t c : cps) {
        // ASCII is stored as itself except where the one-byte code means
        // something else (< > are 〈 〉, ` has no character).
        if (c >= 0x20 && c < 0x7F && c != U'<' && c != U'>' && c != U'`' && c != U'|') {
            out.push_back(static_cast<uint8_t>(c));
            continue;
        }
        uint16_t w;
        if (c == U'|')
            w = kLineMark;
        else if (c == U'<')
            w = 0x8183;
        else if (c == U'>')
            w = 0x8184;
        else if (c == U'`')
            w = 0x814D;
        else {
            const SjisChar s = ToSjis(c);
            if (s.nBytes == 0 || c < 0x20)
                return false;
            // Half-width katakana would read as hiragana codes: full width.
            w = s.nBytes == 1 ? CnvAsc2SJ(s.code) : s.code;
            if (w < 0x100)
                return false;
        }
        out.push_back(static_cast<uint8_t>(w >> 8));
        out.push_back(static_cast<uint8_t>(w & 0xFF));
    }
    return true;
}

size_t OptDecodedSize(const Bytes &meaning) {
    // Every character, one or two bytes, decodes to at most two bytes; a
    // line-break mark to CR LF.
    size_t n = 0;
    for (size_t i = 0; i < meaning.size();) {
        i += CheckCode(meaning[i], 0) == 1 ? 2 : 1;
        n += 2;
    }
    return n;
}

OptReject ParseOptLine(std::string_view line, OptEntry &out) {
    out = OptEntry{};
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> f = SplitAt(line, '\t');
    if (f.size() != 3)
        return OptReject::BadLine;

    if (!OptToFullWidth(f[0], out.headword))
        return OptReject::NotShiftJis;
    if (out.headword.size() > kOptMaxHeadword)
        return OptReject::HeadwordTooLong;
    // The engine compares search forms: forwards with the annotation's
    // text, in reverse without it. Both must be searchable.
    char form[kOptMaxHeadword + 2] = {};
    std::memcpy(form, out.headword.data(), out.headword.size());
    if (T611KigoCut(form, 1) != 1)
        return OptReject::BadHeadword;

    if (!f[1].empty()) {
        for (std::string_view part : SplitAt(f[1], ';')) {
            std::string n;
            if (!OptToFullWidth(part, n))
                return OptReject::NotShiftJis;
            // A notation is found by its part before ・, through its first
            // and last character.
            size_t cut = 0;
            while (cut + 1 < n.size() && PairAt(n, cut) != 0x8145)
                cut += 2;
            if (cut == 0 || n.size() > kOptMaxNotationBytes || !NotationIndexable(PairAt(n, 0)) ||
                !NotationIndexable(PairAt(n, cut - 2))) {
                ++out.iDroppedNotations;
                continue;
            }
            bool dup = false;
            for (const std::string &have : out.notations)
                dup = dup || have == n;
            if (!dup)
                out.notations.push_back(std::move(n));
        }
    }

    if (f[2].empty())
        return OptReject::BadMeaning;
    if (!EncodeOptMeaning(f[2], out.meaning))
        return OptReject::NotShiftJis;
    if (out.meaning.size() > 0xFFFF || OptDecodedSize(out.meaning) > kOptMeaningDisplay)
        return OptReject::MeaningTooLong;
    return OptReject::None;
}

} // namespace kemc
