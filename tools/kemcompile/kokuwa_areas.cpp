/*
 * Builds the Japanese headword areas in two phases. AddKokuWaHeadword takes entries one at a time,
 * stores their meanings at once in deduplicated Imi and Waei areas and keeps the rest in a
 * KokuWaIntake, refusing any headword that would push an area past its limit. FinishKokuWaAreas
 * then fixes every Wd and Wdh offset before writing Wd, Wdh, the backward lists Bhwd and Bwdm,
 * their character indexes and the two-level reading indexes. AddKokuWaAreas moves the result into
 * a DicSet.
 */
#include "kokuwa_areas.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <string_view>

#include "byte_order.h"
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
// Imi offsets are written in three bytes, so any record starting below 2^24 is addressable.
constexpr uint64_t kImiLimit = 0x1000000;
constexpr uint64_t kWaeiLimit = 0xFFFFFF;

// lImi and lWaei are set at intake; lWd and lMainWdh stay 0 until PlaceReadings and PlaceNotations
// run, and a headword without notations keeps lMainWdh 0.
struct Headword {
    std::string reading;
    std::vector<std::string> notations, derived;
    bool bWaei;
    uint32_t lImi;
    uint32_t lWaei;
    uint32_t lWd = 0;
    uint32_t lMainWdh = 0;
};

struct Notation {
    // Points into a Headword held by the intake deque, which must outlive the Notation list and
    // stay unchanged under it.
    const std::string *text;
    uint32_t iHeadword;  // index into the accepted headwords
    bool bDerived;
    bool bMain;
    uint32_t lWdh = 0;
};

// Reads the two bytes at at as one big-endian 16-bit code; s needs at least at + 2 bytes.
uint16_t Pair(const std::string &s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) << 8 | static_cast<uint8_t>(s[at + 1]));
}

// Meaning records, identical texts stored once. The table of texts seen
// holds record offsets and compares against the area itself, so no text is
// held twice.
class MeaningArea {
public:
    MeaningArea(size_t lenBytes, uint64_t limit) : lenBytes_(lenBytes), limit_(limit) {}
    // Offset the text would get; false when it would not be addressable.
    bool Place(const Bytes &text, uint32_t &offset) const {
        // A text already stored reuses its offset with no limit check; a new one would start at
        // the current end, which must be below limit_. Nothing changes, so a following Add stores
        // it at the same offset.
        if (Find(text, offset))
            return true;
        if (area_.size() >= limit_)
            return false;
        offset = static_cast<uint32_t>(area_.size());
        return true;
    }
    void Add(const Bytes &text) {
        uint32_t offset;
        if (Find(text, offset))
            return;
        // Keeps the table at most half full: the first Add creates 1024 slots, and the 513th
        // distinct text triggers the next growth.
        if (2 * (used_ + 1) > slots_.size())
            Grow();
        offset = static_cast<uint32_t>(area_.size());
        // A record is a big-endian length in lenBytes_ bytes followed by the text: one byte for
        // Imi, two for Waei.
        if (lenBytes_ == 2)
            area_.push_back(static_cast<uint8_t>(text.size() >> 8));
        area_.push_back(static_cast<uint8_t>(text.size()));
        area_.insert(area_.end(), text.begin(), text.end());
        Insert(offset, Hash(text.data(), text.size()));
    }
    Bytes &bytes() { return area_; }

private:
    static size_t Hash(const uint8_t *p, size_t n) {
        return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char *>(p), n));
    }
    size_t LengthAt(uint32_t offset) const {
        return lenBytes_ == 2 ? static_cast<size_t>(area_[offset] << 8 | area_[offset + 1])
                              : area_[offset];
    }
    bool Find(const Bytes &text, uint32_t &offset) const {
        if (slots_.empty())
            return false;
        const size_t mask = slots_.size() - 1;
        // Linear probing over a power-of-two table; a zero slot ends the search, which always
        // finds one because the table is never full.
        for (size_t i = Hash(text.data(), text.size()) & mask; slots_[i] != 0; i = (i + 1) & mask) {
            const uint32_t at = slots_[i] - 1;
            if (LengthAt(at) == text.size() &&
                (text.empty() || std::memcmp(&area_[at + lenBytes_], text.data(), text.size()) == 0)) {
                offset = at;
                return true;
            }
        }
        return false;
    }
    void Insert(uint32_t offset, size_t hash) {
        const size_t mask = slots_.size() - 1;
        size_t i = hash & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        // Storing offset + 1 lets 0 mark a free slot even for the record at offset 0.
        slots_[i] = offset + 1;
        ++used_;
    }
    void Grow() {
        // Later growths double the table; texts are rehashed from the area bytes, so no hashes are
        // kept.
        std::vector<uint32_t> old(std::max<size_t>(1024, slots_.size() * 2), 0);
        old.swap(slots_);
        used_ = 0;
        for (uint32_t s : old) {
            if (s != 0)
                Insert(s - 1, Hash(&area_[s - 1 + lenBytes_], LengthAt(s - 1)));
        }
    }

    size_t lenBytes_;
    uint64_t limit_;
    Bytes area_;
    std::vector<uint32_t> slots_;  // record offset + 1, 0 for a free slot
    size_t used_ = 0;
};

void PutEnd3(Bytes &b) {
    // Three 0xFF bytes end Bwdm and Bhwd, giving the 0xFF first byte the lists stop at.
    b.insert(b.end(), {0xFF, 0xFF, 0xFF});
}

// Each Wdh record is a length byte, a three-byte Wd offset, the text and a closing length byte, so
// a 4-byte notation costs 9.
size_t NotationBytes(const SourceEntry &e) {
    size_t n = 0;
    for (const auto &s : e.notations)
        n += s.size() + 5;
    for (const auto &s : e.derived)
        n += s.size() + 5;
    return n;
}

// The Wd order (by reading, homonyms in source order) and each headword's
// Wd offset.
std::vector<uint32_t> PlaceReadings(std::deque<Headword> &hw) {
    std::vector<std::string> key(hw.size());
    for (size_t i = 0; i < hw.size(); ++i)
        key[i] = ReadingSortKey(hw[i].reading);
    const std::vector<uint32_t> order =
        StableOrderByBytes(hw.size(), [&](uint32_t i) -> const std::string & { return key[i]; });
    // Offsets accumulate in sorted order with the 11 fixed bytes of a Wd record; readings of 4 and
    // 6 bytes first in order get 0 and 15.
    uint32_t at = 0;
    for (uint32_t i : order) {
        hw[i].lWd = at;
        at += static_cast<uint32_t>(hw[i].reading.size() + 11);
    }
    return order;
}

// Every notation in the Wdh order (by its bytes; equal notations in source
// order) with its Wdh offset.
std::vector<Notation> PlaceNotations(std::deque<Headword> &hw) {
    std::vector<Notation> notes;
    for (size_t h = 0; h < hw.size(); ++h) {
        const Headword &e = hw[h];
        const auto iHeadword = static_cast<uint32_t>(h);
        for (size_t k = 0; k < e.notations.size(); ++k)
            notes.push_back({&e.notations[k], iHeadword, false, k == 0});
        for (const auto &d : e.derived)
            notes.push_back({&d, iHeadword, true, false});
    }
    // Ties keep the order notations were pushed: by headword, plain before derived.
    Permute(notes, StableOrderByBytes(notes.size(), [&](uint32_t i) -> const std::string & {
                return *notes[i].text;
            }));
    uint32_t at = 0;
    for (Notation &n : notes) {
        n.lWdh = at;
        if (n.bMain)
            hw[n.iHeadword].lMainWdh = at;
        at += static_cast<uint32_t>(n.text->size() + 5);
    }
    return notes;
}

void WriteWd(const std::deque<Headword> &hw, const std::vector<uint32_t> &wdOrder, Bytes &wd,
             KokuWaCounts &counts) {
    for (uint32_t i : wdOrder) {
        const Headword &h = hw[i];
        // Layout: length, then main Wdh, Imi and Waei offsets in three bytes each, the reading,
        // and the record length n + 11 again at the end.
        const auto n = static_cast<uint8_t>(h.reading.size());
        wd.push_back(n);
        PutBE24(wd, h.lMainWdh);
        PutBE24(wd, h.lImi);
        PutBE24(wd, h.lWaei);
        wd.insert(wd.end(), h.reading.begin(), h.reading.end());
        wd.push_back(static_cast<uint8_t>(n + 11));
        ++counts.iHeadwords;
        if (h.bWaei)
            ++counts.iWaei;
    }
    wd.push_back(0xFF);
}

// Wdh and Hwdi, its index by first character.
void WriteWdh(const std::deque<Headword> &hw, const std::vector<Notation> &notes, Bytes &wdh,
              Bytes &hwdi, KokuWaCounts &counts) {
    hwdi = EmptyCharIndex();
    for (const Notation &n : notes) {
        const std::string &text = *n.text;
        const auto len = static_cast<uint8_t>(text.size() + 5);
        // The 0x80 bit of the first byte marks a derived notation; the closing byte holds the
        // length alone.
        wdh.push_back(static_cast<uint8_t>(len | (n.bDerived ? 0x80 : 0)));
        PutBE24(wdh, hw[n.iHeadword].lWd);
        wdh.insert(wdh.end(), text.begin(), text.end());
        wdh.push_back(len);
        // Called in Wdh order, so each leading character's slot is offered the earliest record
        // that starts with it first; the notation needs at least two bytes.
        SetCharIndexOnce(hwdi, CharIndexSlot(Pair(text, 0)), n.lWdh);
        ++counts.iNotations;
        if (n.bDerived)
            ++counts.iDerived;
    }
    wdh.push_back(0xFF);
}

// Bhwd: by the compared part read backwards, which is what the reverse scan
// compares; Bhwdi by its last character.
void WriteBhwd(const std::vector<Notation> &notes, Bytes &bhwd, Bytes &bhwdi) {
    std::vector<std::string> revKey(notes.size());
    for (size_t i = 0; i < notes.size(); ++i)
        revKey[i] = ReversePairs(ComparedPart(*notes[i].text));
    const std::vector<uint32_t> order =
        StableOrderByBytes(notes.size(), [&](uint32_t i) -> const std::string & { return revKey[i]; });
    bhwdi = EmptyCharIndex();
    for (uint32_t i : order) {
        // The first two bytes of each reversed key pick its Bhwdi slot, which gets this entry's
        // byte offset in Bhwd, three bytes per entry.
        SetCharIndexOnce(bhwdi, CharIndexSlot(Pair(revKey[i], 0)),
                         static_cast<uint32_t>(bhwd.size()));
        PutBE24(bhwd, notes[i].lWdh);
    }
    PutEnd3(bhwd);
}

// Bwdm: by the reading read backwards in the CmpStrK order; equal keys keep
// the Wd order. Returns the reversed readings in Bwdm order for its index.
std::vector<IndexEntry> WriteBwdm(const std::deque<Headword> &hw,
                                  const std::vector<uint32_t> &wdOrder, Bytes &bwdm) {
    std::vector<std::u16string> rkey(hw.size());
    for (size_t i = 0; i < hw.size(); ++i)
        rkey[i] = ReverseReadingKey(hw[i].reading);
    std::vector<uint32_t> order = wdOrder;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return rkey[a] < rkey[b]; });
    std::vector<IndexEntry> rev;
    rev.reserve(order.size());
    for (uint32_t i : order) {
        const std::string &r = hw[i].reading;
        // The index key is the reading reversed byte by byte, paired with this entry's offset in
        // Bwdm.
        rev.push_back({std::string(r.rbegin(), r.rend()), static_cast<uint32_t>(bwdm.size())});
        PutBE24(bwdm, hw[i].lWd);
    }
    PutEnd3(bwdm);
    return rev;
}

} // namespace

struct KokuWaIntake {
    MeaningArea imi{1, kImiLimit};
    MeaningArea waei{2, kWaeiLimit};
    std::deque<Headword> hw;  // grows without moving what it holds
    uint64_t wdSize = 0, wdhSize = 0;
    // Headwords refused because some area would have outgrown its limit.
    size_t iAreaFull = 0;
};

KokuWaIntakePtr StartKokuWaAreas() {
    return KokuWaIntakePtr(new KokuWaIntake);
}

// Defined here, where KokuWaIntake is complete, so holders of the pointer need not see the type.
void KokuWaIntakeDeleter::operator()(KokuWaIntake *p) const {
    delete p;
}

void AddKokuWaHeadword(KokuWaIntake &in, SourceEntry &&e) {
    const uint64_t wdAdd = e.reading.size() + 11;
    const uint64_t wdhAdd = NotationBytes(e);
    // lWaei stays kNoOffset for a headword with no Waei meaning.
    uint32_t lImi = 0, lWaei = kNoOffset;
    // Every record of the headword must start below the limit; the last one
    // starts before wdhSize + wdhAdd.
    const bool fits = in.wdSize + wdAdd <= kListTargetLimit &&
                      in.wdhSize + wdhAdd <= kListTargetLimit && in.imi.Place(e.kokugo, lImi) &&
                      (!e.bWaei || in.waei.Place(e.waei, lWaei));
    // All limits are checked before anything is added, so a refused headword leaves the intake
    // unchanged.
    if (!fits) {
        ++in.iAreaFull;
        return;
    }
    // These store the texts at the offsets Place just predicted, since nothing else enters either
    // area between the calls.
    in.imi.Add(e.kokugo);
    if (e.bWaei)
        in.waei.Add(e.waei);
    in.wdSize += wdAdd;
    in.wdhSize += wdhAdd;
    // The meanings now live in their areas; the rest is kept for the
    // headword and notation areas.
    in.hw.push_back({std::move(e.reading), std::move(e.notations), std::move(e.derived), e.bWaei,
                     lImi, lWaei});
}

bool FinishKokuWaAreas(KokuWaIntake &in, KokuWaAreas &out, KokuWaCounts &counts,
                       std::string &error) {
    out = KokuWaAreas{};
    counts = KokuWaCounts{};
    counts.iAreaFull = in.iAreaFull;
    std::deque<Headword> &hw = in.hw;
    // Both placements must run before any write: WriteWd needs lMainWdh from PlaceNotations and
    // WriteWdh needs lWd from PlaceReadings.
    const std::vector<uint32_t> wdOrder = PlaceReadings(hw);
    const std::vector<Notation> notes = PlaceNotations(hw);
    WriteWd(hw, wdOrder, out.wd, counts);
    WriteWdh(hw, notes, out.wdh, out.hwdi, counts);
    WriteBhwd(notes, out.bhwd, out.bhwdi);
    const std::vector<IndexEntry> rev = WriteBwdm(hw, wdOrder, out.bwdm);

    std::vector<IndexEntry> fwd;
    fwd.reserve(wdOrder.size());
    for (uint32_t i : wdOrder)
        fwd.push_back({hw[i].reading, hw[i].lWd});
    // The forward index gets readings in Wd order with their Wd offsets; an index failure returns
    // with out partly filled.
    if (!BuildTwoLevelIndex(fwd, IndexInitials::Kana, 0, out.forward, error)) {
        error = "Wd1/Wd2: " + error;
        return false;
    }
    if (!BuildTwoLevelIndex(rev, IndexInitials::Kana, 0, out.reverse, error)) {
        error = "Bwd1/Bwd2: " + error;
        return false;
    }
    // Moving the meaning areas out spends the intake, so it is finished once.
    out.imi = std::move(in.imi.bytes());
    out.waei = std::move(in.waei.bytes());
    return true;
}

bool BuildKokuWaAreas(const std::vector<SourceEntry> &entries, KokuWaAreas &out,
                      KokuWaCounts &counts, std::string &error) {
    const KokuWaIntakePtr in = StartKokuWaAreas();
    for (const SourceEntry &e : entries)
        AddKokuWaHeadword(*in, SourceEntry(e));
    return FinishKokuWaAreas(*in, out, counts, error);
}

void AddKokuWaAreas(const KokuWaAreas &a, DicSet &set) {
    AddKokuWaAreas(KokuWaAreas(a), set);
}

void AddKokuWaAreas(KokuWaAreas &&a, DicSet &set) {
    // Replaces these twelve areas of set and leaves its other areas as they are.
    set.areas[AREA_WD] = std::move(a.wd);
    set.areas[AREA_WDH] = std::move(a.wdh);
    set.areas[AREA_HWDI] = std::move(a.hwdi);
    set.areas[AREA_BWDM] = std::move(a.bwdm);
    set.areas[AREA_BHWD] = std::move(a.bhwd);
    set.areas[AREA_BHWDI] = std::move(a.bhwdi);
    set.areas[AREA_IMI] = std::move(a.imi);
    set.areas[AREA_WAEI] = std::move(a.waei);
    set.areas[AREA_WD1] = std::move(a.forward.first);
    set.areas[AREA_WD2] = std::move(a.forward.second);
    set.areas[AREA_BWD1] = std::move(a.reverse.first);
    set.areas[AREA_BWD2] = std::move(a.reverse.second);
}

} // namespace kemc
