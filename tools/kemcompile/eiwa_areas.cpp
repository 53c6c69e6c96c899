/*
 * Builds the areas of the English-Japanese file DIC_KEMDIC05 from a parsed EiwaSource and writes
 * that file. BuildEiwaAreas runs four steps in a fixed order. WriteEntries sorts the entries into
 * English order and records each one's Eeig offset by sorted position, and WriteReverse and
 * WriteDerived then look those offsets up, so the entries must not be reordered between the steps.
 * Each step ends its data area with 0xFF and builds a two-level index over its keys. Derived forms
 * that cannot be used are counted in src.rejected, and the totals in counts are what
 * PrintEiwaReport prints.
 */
#include "eiwa_areas.h"

#include <algorithm>
#include <map>

#include "dic_layout.h"
#include "index_writer.h"
#include "kemwsub.h"
#include "source_lines.h"

namespace kemc {

namespace {

constexpr size_t kMaxIdiomWord = 19; // the search splits longer words

// The English order: letters without case, then digits and symbols; equal
// keys keep their source order (stable sorts).
bool EnglishBefore(const std::string &a, const std::string &b) {
    // Mode 2 comparison of CmpStrE; a result of 1 means a sorts first.
    return CmpStrE(a.c_str(), b.c_str(), 2) == 1;
}

std::string Reversed(const std::string &s) { return std::string(s.rbegin(), s.rend()); }

// Both levels of the index go into the given pair of areas, keyed by letter initials.
bool PutIndex(const std::vector<IndexEntry> &entries, LONG nFirst, LONG nSecond,
              AreaMap &areas, std::string &error) {
    TwoLevelIndex idx;
    if (!BuildTwoLevelIndex(entries, IndexInitials::Letters, 0, idx, error))
        return false;
    areas[nFirst] = std::move(idx.first);
    areas[nSecond] = std::move(idx.second);
    return true;
}

// Offsets are stored in 3 bytes, so 0xFFFFFF (16,777,215) is the largest allowed.
bool Fits24(size_t v, std::string &error) {
    if (v > 0xFFFFFF) {
        error = "English-Japanese area too large for 3-byte offsets";
        return false;
    }
    return true;
}

// The words an idiom is found by: blank-separated, reduced to the codes a
// search word keeps, with at least one letter and at most 19 codes.
std::vector<std::string> IdiomWords(const std::string &idiom) {
    std::vector<std::string> words;
    size_t at = 0;
    // Words are separated by 0x05. The loop runs on while at equals the size, so the word after
    // the last separator is also taken.
    while (at <= idiom.size()) {
        size_t sp = idiom.find('\x05', at);
        std::string w = idiom.substr(at, sp == std::string::npos ? std::string::npos : sp - at);
        at = sp == std::string::npos ? idiom.size() + 1 : sp + 1;
        std::vector<char> buf(w.begin(), w.end());
        buf.push_back('\0');
        // CheckEnglish edits buf in place, and kept is read from the edited buffer. Words for
        // which it does not return 1 are dropped.
        if (CheckEnglish(buf.data()) != 1)
            continue;
        std::string kept(buf.data());
        bool letter = false;
        for (unsigned char c : kept)
            letter = letter || ((GetSortKey(c) >> 8) >= 0x34 && (GetSortKey(c) >> 8) <= 0x4D);
        if (letter && kept.size() <= kMaxIdiomWord)
            words.push_back(kept);
    }
    return words;
}

// Headword data (Eeig) in English order with its forward index. Returns
// each entry's record offset.
bool WriteEntries(EiwaSource &src, AreaMap &areas, std::vector<uint32_t> &entryOffset,
                  EiwaCounts &counts, std::string &error) {
    // The sort is stable, so equal headwords keep their source order; entryOffset and every later
    // lookup follow this sorted order.
    std::stable_sort(src.entries.begin(), src.entries.end(),
                     [](const EiwaEntry &a, const EiwaEntry &b) { return EnglishBefore(a.head, b.head); });
    Bytes eeig;
    std::vector<IndexEntry> forward;
    for (const EiwaEntry &e : src.entries) {
        // Checked before each record, so every offset stored in the index fits 3 bytes.
        if (!Fits24(eeig.size(), error))
            return false;
        const uint32_t at = static_cast<uint32_t>(eeig.size());
        entryOffset.push_back(at);
        forward.push_back({e.head, at});
        // Record layout: head length byte, BE16 body length, head, body, and a BE16 total. Head
        // "cat" with a 10-byte body takes 1+2+3+10+2 = 18 bytes, and the trailing field holds
        // 3+10+5 = 18.
        eeig.push_back(static_cast<uint8_t>(e.head.size()));
        PutBE16(eeig, static_cast<uint32_t>(e.body.size()));
        eeig.insert(eeig.end(), e.head.begin(), e.head.end());
        eeig.insert(eeig.end(), e.body.begin(), e.body.end());
        PutBE16(eeig, static_cast<uint32_t>(e.head.size() + e.body.size() + 5));
    }
    eeig.push_back(0xFF);
    counts.iEntries = src.entries.size();
    areas[AREA_EEIG] = std::move(eeig);
    return PutIndex(forward, AREA_EM1, AREA_EM2, areas, error);
}

// The reverse table (Egm3): entries by reversed headword, with its index.
bool WriteReverse(const EiwaSource &src, const std::vector<uint32_t> &entryOffset, AreaMap &areas,
                  std::string &error) {
    // Indices are sorted instead of entries, so entryOffset[i] still belongs to entries[i].
    std::vector<size_t> order(src.entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::vector<std::string> rev;
    rev.reserve(src.entries.size());
    for (const EiwaEntry &e : src.entries)
        rev.push_back(Reversed(e.head));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return EnglishBefore(rev[a], rev[b]); });
    Bytes egm3;
    std::vector<IndexEntry> reverse;
    // Each Egm3 record is only the 3-byte Eeig offset of its entry. The index key is the reversed
    // headword, so "walking" is found under "gniklaw".
    for (size_t i : order) {
        reverse.push_back({rev[i], static_cast<uint32_t>(egm3.size())});
        PutBE24(egm3, entryOffset[i]);
    }
    egm3.push_back(0xFF);
    areas[AREA_EGM3] = std::move(egm3);
    return PutIndex(reverse, AREA_EGM1, AREA_EGM2, areas, error);
}

// Derived forms (Eh3), each to the first entry with its headword's letters,
// with their index.
bool WriteDerived(EiwaSource &src, const std::vector<uint32_t> &entryOffset, AreaMap &areas,
                  EiwaCounts &counts, std::string &error) {
    // Relies on the order WriteEntries left. From lower_bound it scans forward and returns the
    // sorted position of the first headword equal in mode 1, stops once the key sorts before a
    // headword, and returns -1 when nothing matches.
    auto firstEntry = [&](const std::string &key) -> long {
        auto it = std::lower_bound(src.entries.begin(), src.entries.end(), key,
                                   [](const EiwaEntry &e, const std::string &k) {
                                       return CmpStrE(e.head.c_str(), k.c_str(), 1) == 1;
                                   });
        for (; it != src.entries.end(); ++it) {
            LONG c = CmpStrE(key.c_str(), it->head.c_str(), 1);
            if (c == 0)
                return static_cast<long>(it - src.entries.begin());
            if (c == 1)
                break;
        }
        return -1;
    };
    // Sorting puts repeated forms next to each other, so comparing each form with the last
    // accepted one catches every repeat.
    std::stable_sort(src.derived.begin(), src.derived.end(),
                     [](const EiwaDerived &a, const EiwaDerived &b) { return EnglishBefore(a.form, b.form); });
    Bytes eh3;
    std::vector<IndexEntry> derived;
    const std::string *last = nullptr;
    for (const EiwaDerived &d : src.derived) {
        long base = firstEntry(d.base);
        if (base < 0) {
            ++src.rejected[static_cast<size_t>(EiwaReject::NoBase)];
            continue;
        }
        // A headword with the same letters is found first; a repeated form
        // could never be reached.
        if (firstEntry(d.form) >= 0 || (last && CmpStrE(last->c_str(), d.form.c_str(), 1) == 0)) {
            ++src.rejected[static_cast<size_t>(EiwaReject::Shadowed)];
            continue;
        }
        // last points into src.derived, which stays unchanged while the loop runs.
        last = &d.form;
        derived.push_back({d.form, static_cast<uint32_t>(eh3.size())});
        // Record: a length byte counting the form plus 4 (itself and the 3-byte offset), the entry
        // offset, then the form; "cats" takes 8 bytes.
        eh3.push_back(static_cast<uint8_t>(d.form.size() + 4));
        PutBE24(eh3, entryOffset[static_cast<size_t>(base)]);
        eh3.insert(eh3.end(), d.form.begin(), d.form.end());
        ++counts.iDerived;
    }
    eh3.push_back(0xFF);
    // Checked only once the area is complete.
    if (!Fits24(eh3.size(), error))
        return false;
    areas[AREA_EH3] = std::move(eh3);
    return PutIndex(derived, AREA_EH1, AREA_EH2, areas, error);
}

// Idioms (Ekan) in English order, then each word's ascending list of them
// (Ee3) with its index.
bool WriteIdioms(EiwaSource &src, AreaMap &areas, EiwaCounts &counts, std::string &error) {
    std::stable_sort(src.idioms.begin(), src.idioms.end(),
                     [](const EiwaIdiom &a, const EiwaIdiom &b) { return EnglishBefore(a.text, b.text); });
    Bytes ekan;
    std::vector<std::pair<std::string, std::vector<uint32_t>>> words;
    // Gives each folded word's place in words; words keeps first-seen order until the sort below.
    std::map<std::string, size_t> wordAt; // by lower-case letters and symbols
    for (const EiwaIdiom &idiom : src.idioms) {
        if (!Fits24(ekan.size(), error))
            return false;
        const uint32_t at = static_cast<uint32_t>(ekan.size());
        // The length byte counts itself and the 0x04 separator: a 10-byte text with a 20-byte
        // meaning gives 32.
        ekan.push_back(static_cast<uint8_t>(1 + idiom.text.size() + 1 + idiom.meaning.size()));
        ekan.insert(ekan.end(), idiom.text.begin(), idiom.text.end());
        ekan.push_back(0x04);
        ekan.insert(ekan.end(), idiom.meaning.begin(), idiom.meaning.end());
        for (const std::string &w : IdiomWords(idiom.text)) {
            // Words equal for the exact comparison share one list.
            std::string folded;
            for (unsigned char c : w)
                folded += static_cast<char>(c >= 205 && c <= 230 ? c - 205 + 16 : c);
            auto [it, fresh] = wordAt.emplace(folded, words.size());
            if (fresh)
                words.push_back({folded, {}});
            auto &list = words[it->second].second;
            // Idioms come in ascending offset order, so every list stays ascending. The check
            // keeps a word that occurs twice in one idiom from listing that idiom twice.
            if (list.empty() || list.back() != at)
                list.push_back(at);
        }
        ++counts.iIdioms;
    }
    areas[AREA_EKAN] = std::move(ekan);
    std::stable_sort(words.begin(), words.end(),
                     [](const auto &a, const auto &b) { return EnglishBefore(a.first, b.first); });
    Bytes ee3;
    std::vector<IndexEntry> wordIndex;
    for (auto &[w, list] : words) {
        // The count field is BE16, so a longer list loses its later idioms.
        if (list.size() > 0xFFFF)
            list.resize(0xFFFF);
        wordIndex.push_back({w, static_cast<uint32_t>(ee3.size())});
        // Ee3 record: word length, word, BE16 count, then 3 bytes for each Ekan offset.
        ee3.push_back(static_cast<uint8_t>(w.size()));
        ee3.insert(ee3.end(), w.begin(), w.end());
        PutBE16(ee3, static_cast<uint32_t>(list.size()));
        for (uint32_t o : list)
            PutBE24(ee3, o);
    }
    ee3.push_back(0xFF);
    if (!Fits24(ee3.size(), error))
        return false;
    // Counts distinct folded words, not word occurrences.
    counts.iIdiomWords = words.size();
    areas[AREA_EE3] = std::move(ee3);
    return PutIndex(wordIndex, AREA_EE1, AREA_EE2, areas, error);
}

} // namespace

bool BuildEiwaAreas(EiwaSource &src, AreaMap &areas, EiwaCounts &counts,
                    std::string &error) {
    std::vector<uint32_t> entryOffset;
    // && stops at the first failing step; later areas are not built, and error holds the message.
    return WriteEntries(src, areas, entryOffset, counts, error) &&
           WriteReverse(src, entryOffset, areas, error) &&
           WriteDerived(src, entryOffset, areas, counts, error) &&
           WriteIdioms(src, areas, counts, error);
}

namespace {

bool WriteEiwa(EiwaSource &src, const std::string &dir, EiwaCounts &counts, std::string &error) {
    AreaMap areas;
    if (!BuildEiwaAreas(src, areas, counts, error))
        return false;
    // The file is written with the current stamp into dir.
    return WriteDicFile(dir, DIC_KEMDIC05, areas, kCurrentStamp, error);
}

} // namespace

bool CompileEiwa(std::string_view text, const std::string &dir, EiwaSource &src,
                 EiwaCounts &counts, std::string &error) {
    // The whole text is parsed at once; src stays with the caller for the report.
    src = ParseEiwaSource(text);
    return WriteEiwa(src, dir, counts, error);
}

bool CompileEiwaFile(const std::string &path, const std::string &dir, EiwaSource &src,
                     EiwaCounts &counts, std::string &error) {
    // Reset, so a source used before gathers no old lines; the file is then parsed line by line.
    src = EiwaSource{};
    if (!ForEachFileLine(path, [&src](std::string_view line) { ParseEiwaLine(line, src); })) {
        error = "cannot read " + path;
        return false;
    }
    return WriteEiwa(src, dir, counts, error);
}

void PrintEiwaReport(const EiwaSource &src, const EiwaCounts &counts, std::FILE *to) {
    std::fprintf(to, "source lines: %zu\n", src.iLines);
    std::fprintf(to, "entries: %zu\nderived forms: %zu\nidioms: %zu\nidiom words: %zu\n",
                 counts.iEntries, counts.iDerived, counts.iIdioms, counts.iIdiomWords);
    // Starts at 1, so reason 0 is never printed, and only reasons with a nonzero count appear.
    for (size_t i = 1; i < kEiwaRejectCount; ++i)
        if (src.rejected[i] != 0)
            std::fprintf(to, "skipped (%s): %zu\n", EiwaRejectName(static_cast<EiwaReject>(i)),
                         src.rejected[i]);
}

} // namespace kemc
