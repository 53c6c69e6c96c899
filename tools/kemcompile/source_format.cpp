#include "source_format.h"

#include <algorithm>

#include "kemwsub.h"
#include "kokuwa_order.h"
#include "meaning_text.h"
#include "sjis_text.h"
#include "source_lines.h"

namespace kemc {

namespace {

constexpr BYTE kLongVowelCode = 240;
constexpr size_t kMaxNotationRecord = 127;  // 7-bit record length

// UTF-8 to Shift-JIS bytes, one byte per ASCII or half-width character.
Reject ToSjisString(std::string_view text, std::string &out) {
    out.clear();
    thread_local std::u32string cps;  // kept: one allocation for all lines
    if (!DecodeUtf8(text, cps))
        return Reject::BadLine;
    for (char32_t c : cps) {
        if (c < 0x20 || c == 0x7F)
            return Reject::BadLine;
        const SjisChar s = ToSjis(c);
        if (s.nBytes == 0)
            return Reject::NotShiftJis;
        PutSjis(out, s);
    }
    return Reject::None;
}

// Full-width form by the engine's own conversion of search words, so that a
// notation and a word typed the same way become the same bytes.
std::string ToFullWidth(const std::string &sjis) {
    std::string buf(sjis.size() * 2 + 4, '\0');
    CnvStrHan2Zen(buf.data(), sjis.c_str(), static_cast<LONG>(sjis.size() + 1));
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return buf;
}

bool IsKanaCode(BYTE c) {
    const unsigned primary = GetSortKey(c) >> 8;
    return primary >= 0x01 && primary <= 0x33;
}

} // namespace

bool IsIgnoredLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.empty() || line.front() == '#';
}

Reject ReadingToCode(std::string_view text, std::string &out) {
    out.clear();
    if (text.find('`') != std::string_view::npos)
        return Reject::BadReading;  // no full-width form; the conversion stops
    std::string sjis;
    if (Reject r = ToSjisString(text, sjis); r != Reject::None)
        return r;
    if (sjis.empty())
        return Reject::BadReading;
    const std::string full = ToFullWidth(sjis);
    if (full.size() * 2 < sjis.size() || full.size() % 2 != 0)
        return Reject::BadReading;  // something the conversion dropped
    bool kana = false;
    for (size_t i = 0; i + 1 < full.size(); i += 2) {
        const WORD s = static_cast<WORD>(static_cast<uint8_t>(full[i]) << 8 | static_cast<uint8_t>(full[i + 1]));
        const WORD c = CnvSJ2C(s);
        if (c == 0xFFFF)
            return Reject::BadReading;
        const auto code = static_cast<BYTE>(c);
        // Letters count in a dictionary key but not in a search word, so a
        // reading with letters could sort apart from its own search; the
        // long vowel takes its sound from the kana before it.
        if (code == kLongVowelCode) {
            if (!kana)
                return Reject::BadReading;
        } else if (IsKanaCode(code)) {
            kana = true;
        } else if (GetSortKey(code) != 0) {
            return Reject::BadReading;
        }
        out.push_back(static_cast<char>(code));
    }
    if (!kana)
        return Reject::BadReading;
    if (out.size() > kMaxReadingCodes)
        return Reject::ReadingTooLong;
    return Reject::None;
}

Reject NotationToSjis(std::string_view text, std::string &out) {
    if (text.find('`') != std::string_view::npos)
        return Reject::BadNotation;
    std::string sjis;
    if (Reject r = ToSjisString(text, sjis); r != Reject::None)
        return r;
    out = ToFullWidth(sjis);
    // A notation is double-byte characters only.
    if (out.empty() || out.size() % 2 != 0 || out.size() * 2 < sjis.size())
        return Reject::BadNotation;
    // Searches compare the part before the first ・, which must not be empty.
    if (static_cast<uint8_t>(out[0]) == 0x81 && static_cast<uint8_t>(out[1]) == 0x45)
        return Reject::BadNotation;
    if (out.size() > kMaxNotationBytes || out.size() + 5 > kMaxNotationRecord)
        return Reject::NotationTooLong;
    return Reject::None;
}

Reject ParseSourceLine(std::string_view line, SourceEntry &out) {
    out = SourceEntry{};
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> f = SplitAt(line, '\t');
    // Editors drop a trailing TAB: four fields mean no Waei meaning.
    if (f.size() != 4 && f.size() != 5)
        return Reject::BadLine;

    if (Reject r = ReadingToCode(f[0], out.reading); r != Reject::None)
        return r;

    auto addNotations = [&](std::string_view field, std::vector<std::string> &into) {
        if (field.empty())
            return Reject::None;
        for (std::string_view part : SplitAt(field, ';')) {
            std::string n;
            if (Reject r = NotationToSjis(part, n); r != Reject::None)
                return r;
            into.push_back(std::move(n));
        }
        return Reject::None;
    };
    if (f[1].empty()) {
        // The reading as written is the notation.
        std::string n;
        if (Reject r = NotationToSjis(f[0], n); r != Reject::None)
            return r;
        out.notations.push_back(std::move(n));
    } else if (Reject r = addNotations(f[1], out.notations); r != Reject::None) {
        return r;
    }
    if (Reject r = addNotations(f[2], out.derived); r != Reject::None)
        return r;

    if (Reject r = EncodeMeaning(f[3], out.kokugo); r != Reject::None)
        return r;
    if (out.kokugo.size() > kMaxKokugoBytes)
        return Reject::KokugoTooLong;
    if (DecodedSizeBound(out.kokugo, MeaningDic::Kokugo) > kMeaningDisplayMax)
        return Reject::DisplayOverflow;
    out.bWaei = f.size() == 5 && !f[4].empty();
    if (out.bWaei) {
        // Sources often give both dictionaries the same text; it encodes
        // the same.
        if (f[4] == f[3])
            out.waei = out.kokugo;
        else if (Reject r = EncodeMeaning(f[4], out.waei); r != Reject::None)
            return r;
        if (out.waei.size() > kMaxWaeiBytes)
            return Reject::WaeiTooLong;
        if (DecodedSizeBound(out.waei, MeaningDic::Waei) > kMeaningDisplayMax)
            return Reject::DisplayOverflow;
    }

    // The engine searches for 人々 as 人人: give such notations that form
    // as well, or no notation search could reach them.
    auto addRepeatForms = [&](std::vector<std::string> &v) {
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            std::string e = ExpandRepeatMark(v[i]);
            if (e != v[i]) {
                v.push_back(std::move(e));
                ++out.iRepeatForms;
            }
        }
    };
    addRepeatForms(out.notations);
    addRepeatForms(out.derived);

    // Repeats add nothing but duplicate list lines; a derived form that is
    // also a notation stays a notation (it serves both dictionaries).
    auto dedupe = [](std::vector<std::string> &v, const std::vector<std::string> &also) {
        std::vector<std::string> kept;
        for (std::string &s : v) {
            if (std::find(kept.begin(), kept.end(), s) == kept.end() &&
                std::find(also.begin(), also.end(), s) == also.end())
                kept.push_back(std::move(s));
        }
        v = std::move(kept);
    };
    dedupe(out.notations, {});
    dedupe(out.derived, out.notations);
    // A derived notation serves only Waei: without a Waei meaning the engine
    // would load a meaning from the "none" offset.
    if (!out.bWaei) {
        out.iDroppedDerived = out.derived.size();
        out.derived.clear();
    }
    return Reject::None;
}

} // namespace kemc
