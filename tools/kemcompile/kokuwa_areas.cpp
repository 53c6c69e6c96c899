#include "kokuwa_areas.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "char_index.h"
#include "dic_format.h"
#include "kemwsub.h"
#include "kokuwa_order.h"

namespace kemc {

namespace {

// Bwdm and Bhwd end at an entry whose first byte is 0xFF, so no Wd or Wdh
// record may start at 0xFF0000 or beyond. A Waei offset of FF FF FF means
// "no Waei meaning".
constexpr uint64_t kListTargetLimit = 0xFF0000;
constexpr uint64_t kImiLimit = 0x1000000;
constexpr uint64_t kWaeiLimit = 0xFFFFFF;

struct Headword {
    const SourceEntry *e;
    uint32_t lImi;
    uint32_t lWaei;
    uint32_t lWd = 0;
    uint32_t lMainWdh = 0;
};

struct Notation {
    std::string text;
    size_t iHeadword;  // index into the accepted headwords
    bool bDerived;
    bool bMain;
    uint32_t lWdh = 0;
};

uint16_t Pair(const std::string &s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) << 8 | static_cast<uint8_t>(s[at + 1]));
}

// Meaning records, identical texts stored once.
class MeaningArea {
public:
    MeaningArea(size_t lenBytes, uint64_t limit) : lenBytes_(lenBytes), limit_(limit) {}
    // Offset the text would get; false when it would not be addressable.
    bool Place(const Bytes &text, uint32_t &offset) const {
        auto it = seen_.find(text);
        if (it != seen_.end()) {
            offset = it->second;
            return true;
        }
        if (area_.size() >= limit_)
            return false;
        offset = static_cast<uint32_t>(area_.size());
        return true;
    }
    void Add(const Bytes &text) {
        if (seen_.count(text))
            return;
        seen_.emplace(text, static_cast<uint32_t>(area_.size()));
        if (lenBytes_ == 2)
            area_.push_back(static_cast<uint8_t>(text.size() >> 8));
        area_.push_back(static_cast<uint8_t>(text.size()));
        area_.insert(area_.end(), text.begin(), text.end());
    }
    Bytes &bytes() { return area_; }

private:
    size_t lenBytes_;
    uint64_t limit_;
    Bytes area_;
    std::map<Bytes, uint32_t> seen_;
};

void PutEnd3(Bytes &b) {
    b.insert(b.end(), {0xFF, 0xFF, 0xFF});
}

} // namespace

bool BuildKokuWaAreas(const std::vector<SourceEntry> &entries, KokuWaAreas &out,
                      KokuWaCounts &counts, std::string &error) {
    out = KokuWaAreas{};
    counts = KokuWaCounts{};

    // Accept headwords in source order while every area stays addressable.
    MeaningArea imi(1, kImiLimit), waei(2, kWaeiLimit);
    std::vector<Headword> hw;
    uint64_t wdSize = 0, wdhSize = 0;
    for (const SourceEntry &e : entries) {
        const uint64_t wdAdd = e.reading.size() + 11;
        uint64_t wdhAdd = 0;
        for (const auto &n : e.notations)
            wdhAdd += n.size() + 5;
        for (const auto &n : e.derived)
            wdhAdd += n.size() + 5;
        uint32_t lImi = 0, lWaei = kNoOffset;
        // Every record of the headword must start below the limit; the
        // last one starts before wdhSize + wdhAdd.
        const bool fits = wdSize + wdAdd <= kListTargetLimit && wdhSize + wdhAdd <= kListTargetLimit &&
                          imi.Place(e.kokugo, lImi) && (!e.bWaei || waei.Place(e.waei, lWaei));
        if (!fits) {
            ++counts.iAreaFull;
            continue;
        }
        imi.Add(e.kokugo);
        if (e.bWaei)
            waei.Add(e.waei);
        wdSize += wdAdd;
        wdhSize += wdhAdd;
        hw.push_back({&e, lImi, lWaei});
    }

    // Wd: by reading, homonyms in source order.
    std::vector<size_t> wdOrder(hw.size());
    std::iota(wdOrder.begin(), wdOrder.end(), 0);
    std::stable_sort(wdOrder.begin(), wdOrder.end(), [&](size_t a, size_t b) {
        return ReadingBefore(hw[a].e->reading, hw[b].e->reading);
    });
    uint32_t at = 0;
    for (size_t i : wdOrder) {
        hw[i].lWd = at;
        at += static_cast<uint32_t>(hw[i].e->reading.size() + 11);
    }

    // Wdh: every notation by its bytes; equal notations in source order.
    std::vector<Notation> notes;
    for (size_t h = 0; h < hw.size(); ++h) {
        const SourceEntry &e = *hw[h].e;
        for (size_t k = 0; k < e.notations.size(); ++k)
            notes.push_back({e.notations[k], h, false, k == 0});
        for (const auto &d : e.derived)
            notes.push_back({d, h, true, false});
    }
    std::stable_sort(notes.begin(), notes.end(), [](const Notation &a, const Notation &b) {
        return BytesBefore(a.text, b.text);
    });
    at = 0;
    for (Notation &n : notes) {
        n.lWdh = at;
        if (n.bMain)
            hw[n.iHeadword].lMainWdh = at;
        at += static_cast<uint32_t>(n.text.size() + 5);
    }

    for (size_t i : wdOrder) {
        const Headword &h = hw[i];
        const auto n = static_cast<uint8_t>(h.e->reading.size());
        out.wd.push_back(n);
        PutBE24(out.wd, h.lMainWdh);
        PutBE24(out.wd, h.lImi);
        PutBE24(out.wd, h.lWaei);
        out.wd.insert(out.wd.end(), h.e->reading.begin(), h.e->reading.end());
        out.wd.push_back(static_cast<uint8_t>(n + 11));
        ++counts.iHeadwords;
        if (h.e->bWaei)
            ++counts.iWaei;
    }
    out.wd.push_back(0xFF);

    out.hwdi = EmptyCharIndex();
    for (const Notation &n : notes) {
        const auto len = static_cast<uint8_t>(n.text.size() + 5);
        out.wdh.push_back(static_cast<uint8_t>(len | (n.bDerived ? 0x80 : 0)));
        PutBE24(out.wdh, hw[n.iHeadword].lWd);
        out.wdh.insert(out.wdh.end(), n.text.begin(), n.text.end());
        out.wdh.push_back(len);
        SetCharIndexOnce(out.hwdi, CharIndexSlot(Pair(n.text, 0)), n.lWdh);
        ++counts.iNotations;
        if (n.bDerived)
            ++counts.iDerived;
    }
    out.wdh.push_back(0xFF);

    // Bhwd: by the compared part read backwards, which is what the reverse
    // scan compares; Bhwdi by its last character.
    std::vector<std::string> revKey(notes.size());
    for (size_t i = 0; i < notes.size(); ++i)
        revKey[i] = ReversePairs(ComparedPart(notes[i].text));
    std::vector<size_t> bhOrder(notes.size());
    std::iota(bhOrder.begin(), bhOrder.end(), 0);
    std::stable_sort(bhOrder.begin(), bhOrder.end(),
                     [&](size_t a, size_t b) { return BytesBefore(revKey[a], revKey[b]); });
    out.bhwdi = EmptyCharIndex();
    for (size_t i : bhOrder) {
        SetCharIndexOnce(out.bhwdi, CharIndexSlot(Pair(revKey[i], 0)),
                         static_cast<uint32_t>(out.bhwd.size()));
        PutBE24(out.bhwd, notes[i].lWdh);
    }
    PutEnd3(out.bhwd);

    // Bwdm: by the reading read backwards in the CmpStrK order; equal keys
    // keep the Wd order.
    std::vector<std::vector<uint16_t>> rkey(hw.size());
    for (size_t i = 0; i < hw.size(); ++i)
        rkey[i] = ReverseReadingKey(hw[i].e->reading);
    std::vector<size_t> bwOrder = wdOrder;
    std::stable_sort(bwOrder.begin(), bwOrder.end(),
                     [&](size_t a, size_t b) { return ReverseKeyBefore(rkey[a], rkey[b]); });
    std::vector<IndexEntry> fwd, rev;
    for (size_t i : wdOrder)
        fwd.push_back({hw[i].e->reading, hw[i].lWd});
    for (size_t i : bwOrder) {
        const std::string &r = hw[i].e->reading;
        rev.push_back({std::string(r.rbegin(), r.rend()), static_cast<uint32_t>(out.bwdm.size())});
        PutBE24(out.bwdm, hw[i].lWd);
    }
    PutEnd3(out.bwdm);

    if (!BuildTwoLevelIndex(fwd, IndexInitials::Kana, 0, out.forward, error)) {
        error = "Wd1/Wd2: " + error;
        return false;
    }
    if (!BuildTwoLevelIndex(rev, IndexInitials::Kana, 0, out.reverse, error)) {
        error = "Bwd1/Bwd2: " + error;
        return false;
    }
    out.imi = std::move(imi.bytes());
    out.waei = std::move(waei.bytes());
    return true;
}

void AddKokuWaAreas(const KokuWaAreas &a, DicSet &set) {
    set.areas[AREA_WD] = a.wd;
    set.areas[AREA_WDH] = a.wdh;
    set.areas[AREA_HWDI] = a.hwdi;
    set.areas[AREA_BWDM] = a.bwdm;
    set.areas[AREA_BHWD] = a.bhwd;
    set.areas[AREA_BHWDI] = a.bhwdi;
    set.areas[AREA_IMI] = a.imi;
    set.areas[AREA_WAEI] = a.waei;
    set.areas[AREA_WD1] = a.forward.first;
    set.areas[AREA_WD2] = a.forward.second;
    set.areas[AREA_BWD1] = a.reverse.first;
    set.areas[AREA_BWD2] = a.reverse.second;
}

} // namespace kemc
