/*
 * Builds a packaged option dictionary from entries of headword, meaning and notations, and lays it
 * out as a header block followed by masked areas. Entries go through StartOptAreas, AddOptEntry
 * and FinishOptAreas in that order. Each added entry's meaning is appended to the meaning area at
 * once, while its forward and reversed headword records and its notations wait in the intake.
 * FinishOptAreas sorts both record sets into areas with a first-character table and a block index
 * each, then points every notation at its entry's forward record. BuildOptHeader and the writers
 * share OptAreasInFileOrder, so the size table matches the area order in the file.
 */
#include "option_writer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

#include "byte_order.h"
#include "kemmask.h"
#include "kemwsub.h"
#include "opt_layout.h"
#include "t6option.h"

namespace kemc {

namespace {

constexpr uint32_t kMaxOffset = kNoOffset - 1; // the largest that is not "none"
constexpr size_t kJ1Cells = 8 * 94;       // JIS rows 0x21-0x28
// HJ1Cell folds rows 0x30-0x74 down by 7, so both row ranges share one dense table of 77 rows.
constexpr size_t kHJ1Cells = 77 * 94;     // rows 0x21-0x28 and 0x30-0x74

// Copies s with two NUL bytes behind it for T611KigoCut to rewrite in place, then keeps the bytes
// up to the first NUL it leaves.
std::string SearchForm(const std::string &s, LONG nCut) {
    std::string buf(s);
    buf.append(2, '\0');
    T611KigoCut(buf.data(), nCut);
    buf.resize(std::strlen(buf.c_str()));
    return buf;
}

// Reads the bytes at i and i + 1 as one big-endian double-byte code, so i + 1 must lie inside s.
uint16_t PairAt(const std::string &s, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[i]) << 8 | static_cast<uint8_t>(s[i + 1]));
}

// Reverses the order of two-byte characters and keeps each pair's bytes in order, so "AaBb" gives
// "BbAa"; with an odd size the first byte is left out.
std::string Reversed(const std::string &s) {
    std::string out;
    for (size_t i = s.size(); i >= 2; i -= 2)
        out.append(s, i - 2, 2);
    return out;
}

// The reverse index stores the reading turned round and its annotations
// (（…）) unreversed behind it.
std::string ReverseStored(const std::string &head) {
    std::string rest, parts;
    bool in = false, cut = false;
    // Text before the first （ goes to rest and each （…） group goes to parts, so あい（x）う（y） gives
    // いあ（x）（y); because cut stays set, う is dropped.
    for (size_t i = 0; i + 1 < head.size(); i += 2) {
        const uint16_t c = PairAt(head, i);
        if (c == 0x8169)
            in = cut = true;
        if (in)
            parts.append(head, i, 2);
        else if (!cut)
            rest.append(head, i, 2);
        if (c == 0x816A)
            in = false;
    }
    return Reversed(rest) + parts;
}

// Overwrites three bytes at at with the low 24 bits of v, most significant first, in a slot the
// table already has.
void PutAt(Bytes &b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 16);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
    b[at + 2] = static_cast<uint8_t>(v);
}

// Finds the cell of the form's first character in the 8-row table: JIS 0x2422 gives 3*94 + 1 =
// 283. The tables sized by kJ1Cells cover only rows 0x21-0x28, so the first character must lie
// there.
size_t J1Cell(const std::string &form) {
    const WORD jis = CnvSJ2J(PairAt(form, 0));
    return ((jis >> 8) - 0x21u) * 94u + ((jis & 0xFFu) - 0x21u);
}

// Moves rows from 0x30 up down by 7, closing the gap after row 0x28: JIS 0x3021 gives row 8 and
// cell 752.
size_t HJ1Cell(uint16_t sjis) {
    const WORD jis = CnvSJ2J(sjis);
    const size_t h = jis >> 8;
    const size_t row = h < 0x30 ? h - 0x21 : h - 0x21 - 7;
    return row * 94 + ((jis & 0xFFu) - 0x21u);
}

// Holds one headword record awaiting layout; entry leads back to the source entry, so its record
// offset can be reported.
struct Rec {
    std::string stored;  // as the record holds it
    std::string form;    // what the search compares
    uint32_t imi;
    size_t entry;        // index into the entries
};

// Writes a headword area in search order with its two-level index. Returns
// the record offset of every entry.
bool WriteHeadwords(std::vector<Rec> &&recs, Bytes &idx1, Bytes &idx2, Bytes &area,
                    std::vector<uint32_t> &offsetOf, std::string &error) {
    // Orders the records by search form, with the stored bytes breaking ties, then permutes them
    // so that record i is the i-th one written.
    const std::vector<uint32_t> order = StableOrderByBytes(
        recs.size(), [&recs](uint32_t i) -> const std::string & { return recs[i].form; },
        [&recs](uint32_t x, uint32_t y) { return recs[x].stored < recs[y].stored; });
    Permute(recs, order);
    idx1.assign(kJ1Cells * 3, 0xFF);
    std::vector<uint32_t> at(recs.size());
    // Each record takes 10 bytes (length, meaning offset, previous and next offsets) plus its
    // stored text, so a 6-byte headword moves off on by 16. Stopping at the first end past
    // kMaxOffset keeps every offset and link within 3 bytes.
    uint32_t off = 0;
    for (size_t i = 0; i < recs.size(); ++i) {
        at[i] = off;
        off += static_cast<uint32_t>(10 + recs[i].stored.size());
        if (off > kMaxOffset) {
            error = "too many headwords for 3-byte offsets";
            return false;
        }
    }
    // The search scans a block's entries and then the records after the
    // chosen one: about the square root of the group's size each is least.
    std::vector<size_t> groupSize(kJ1Cells, 0);
    // Counts every initial up front, so that the stride is known when the initial's block opens.
    for (const Rec &r : recs)
        ++groupSize[J1Cell(r.form)];
    size_t inGroup = 0, stride = kOptIdx2Stride;
    // Starts group at kJ1Cells, which no cell has, to mean that no block is open yet.
    size_t group = kJ1Cells;
    for (size_t i = 0; i < recs.size(); ++i) {
        const Rec &r = recs[i];
        area.push_back(static_cast<uint8_t>(r.stored.size()));
        PutBE24(area, r.imi);
        // Gives the first and the last record kNoOffset for the missing neighbour; the links chain
        // the records in search order.
        PutBE24(area, i == 0 ? kNoOffset : at[i - 1]);
        PutBE24(area, i + 1 == recs.size() ? kNoOffset : at[i + 1]);
        area.insert(area.end(), r.stored.begin(), r.stored.end());
        // Stores where this entry's record landed, indexed by its source entry index.
        offsetOf[r.entry] = at[i];

        // A block per initial, an entry for its first record and then for
        // every stride-th one.
        const size_t cell = J1Cell(r.form);
        // The sort keeps each initial's records together, so a cell change closes the previous
        // block with 0xFF. It then opens a new block, whose idx2 offset goes into the cell's idx1
        // slot.
        if (cell != group) {
            if (group != kJ1Cells)
                idx2.push_back(0xFF);
            group = cell;
            inGroup = 0;
            stride = kOptIdx2Stride;
            // Doubles the stride from kOptIdx2Stride until its square reaches the group size: 100
            // records keep 16, and 1000 records give 32 (32*32 = 1024).
            while (stride * stride < groupSize[cell])
                stride *= 2;
            PutAt(idx1, cell * 3, static_cast<uint32_t>(idx2.size()));
        }
        if (inGroup++ % stride == 0) {
            // Writes each idx2 entry as a length byte (4 plus the text size), the 3-byte record
            // offset and the stored text.
            idx2.push_back(static_cast<uint8_t>(4 + r.stored.size()));
            PutBE24(idx2, at[i]);
            idx2.insert(idx2.end(), r.stored.begin(), r.stored.end());
        }
    }
    if (group != kJ1Cells)
        idx2.push_back(0xFF);
    // idx1 holds 3-byte offsets into idx2, so idx2 itself must stay within them.
    if (idx2.size() > kMaxOffset) {
        error = "second index level too large";
        return false;
    }
    return true;
}

// Writes v little-endian into an existing slot, XOR-ing each byte with KEM_DATA_MASK.
void PutLE32Masked(Bytes &out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] =
            static_cast<uint8_t>(((v >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK);
}

// Notation records in notation order (the part before ・ decides) with
// their first-character table, and the reversed table of them.
struct Note {
    std::string full;
    uint32_t keyLen;  // the compared part: up to the first ・
    uint32_t jm;      // the entry's index until its record offset is known
    std::string_view key() const { return std::string_view(full).substr(0, keyLen); }
};

bool WriteNotations(std::vector<Note> &notes, OptAreas &a, std::string &error) {
    // Sorts the notes by the part before ・, with the whole text breaking ties.
    Permute(notes, StableOrderByBytes(
                       notes.size(), [&notes](uint32_t i) { return notes[i].key(); },
                       [&notes](uint32_t x, uint32_t y) { return notes[x].full < notes[y].full; }));
    // In both first-character tables, 0xFF marks an initial that has no notations.
    a.hj1.assign(kHJ1Cells * 3, 0xFF);
    a.hg1.assign(kHJ1Cells * 3, 0xFF);
    std::vector<uint32_t> noteAt(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note &n = notes[i];
        noteAt[i] = static_cast<uint32_t>(a.hjd.size());
        // The check comes before the record is written, so each record's start fits in 3 bytes.
        if (noteAt[i] > kMaxOffset) {
            error = "notation records pass the 3-byte offsets";
            return false;
        }
        const size_t cell = HJ1Cell(PairAt(n.full, 0));
        // Only the first note of each initial sets its cell, pointing at the start of that run in
        // hjd.
        if (i == 0 || HJ1Cell(PairAt(notes[i - 1].full, 0)) != cell)
            PutAt(a.hj1, cell * 3, noteAt[i]);
        // A record is the size byte, the entry's forward record offset, the text, and the size
        // byte again, so a 4-byte notation gives size 9.
        const auto size = static_cast<uint8_t>(5 + n.full.size());
        a.hjd.push_back(size);
        PutBE24(a.hjd, n.jm);
        a.hjd.insert(a.hjd.end(), n.full.begin(), n.full.end());
        a.hjd.push_back(size);
    }
    a.hjd.push_back(0xFF);

    // The reverse table sorts the notes by their key read backwards character by character, and
    // indexes them by the key's last character.
    std::vector<std::string> revKey(notes.size());
    for (size_t i = 0; i < notes.size(); ++i)
        revKey[i] = Reversed(std::string(notes[i].key()));
    const std::vector<uint32_t> order = StableOrderByBytes(
        notes.size(), [&revKey](uint32_t i) -> const std::string & { return revKey[i]; });
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        const size_t cell = HJ1Cell(PairAt(revKey[i], 0));
        if (k == 0 || HJ1Cell(PairAt(revKey[order[k - 1]], 0)) != cell)
            PutAt(a.hg1, cell * 3, static_cast<uint32_t>(a.hgd.size()));
        // hgd holds only the 3-byte offsets of records in hjd, in reversed-key order, ending with
        // FF FF FF.
        PutBE24(a.hgd, noteAt[i]);
    }
    a.hgd.insert(a.hgd.end(), {0xFF, 0xFF, 0xFF});
    return true;
}

} // namespace

// Holds the areas and the pending records between StartOptAreas and FinishOptAreas; since
// FinishOptAreas moves them out, an intake is finished only once.
struct OptIntake {
    OptAreas a;
    std::vector<Rec> fwd, rev;
    std::vector<Note> notes;
};

void OptIntakeDeleter::operator()(OptIntake *p) const {
    delete p;
}

OptIntakePtr StartOptAreas() {
    OptIntakePtr in(new OptIntake);
    // No glyphs are supplied: the area holds a glyph count of 0.
    in->a.gaiji = {0, 0};
    return in;
}

bool AddOptEntry(OptIntake &in, OptEntry &&e, std::string &error) {
    // Meanings in source order.
    OptAreas &a = in.a;
    // The check comes before appending, so every meaning's start offset fits in 3 bytes.
    if (a.imi.size() > kMaxOffset) {
        error = "meanings pass the 3-byte offsets (16 MB)";
        return false;
    }
    // entry is the running entry index, which the records and notes carry until record offsets are
    // known.
    const auto entry = static_cast<uint32_t>(a.iRecords++);
    const uint32_t imi = static_cast<uint32_t>(a.imi.size());
    // Each meaning is a 2-byte big-endian length followed by its bytes, and imi is the offset of
    // that length.
    PutBE16(a.imi, static_cast<uint32_t>(e.meaning.size()));
    a.imi.insert(a.imi.end(), e.meaning.begin(), e.meaning.end());
    // The reverse record stores the reversed reading and takes its search form with 0; the forward
    // record keeps the headword as given and uses 1.
    std::string stored = ReverseStored(e.headword);
    std::string reverseForm = SearchForm(stored, 0);
    in.rev.push_back({std::move(stored), std::move(reverseForm), imi, entry});
    std::string form = SearchForm(e.headword, 1);
    in.fwd.push_back({std::move(e.headword), std::move(form), imi, entry});
    for (std::string &n : e.notations) {
        // Steps two bytes at a time to the first ・ (0x8145) or the end, so a 6-byte notation
        // without ・ gets keyLen 6.
        size_t cut = 0;
        while (cut + 1 < n.size() && PairAt(n, cut) != 0x8145)
            cut += 2;
        in.notes.push_back({std::move(n), static_cast<uint32_t>(cut), entry});
    }
    return true;
}

bool FinishOptAreas(OptIntake &in, OptAreas &areas, std::string &error) {
    OptAreas &a = in.a;
    if (a.iRecords == 0) {
        error = "no entries";
        return false;
    }
    // Both vectors are indexed by entry index, and WriteHeadwords fills them with record offsets.
    std::vector<uint32_t> jmAt(a.iRecords), gmAt(a.iRecords);
    if (!WriteHeadwords(std::move(in.fwd), a.j1, a.j2, a.jm, jmAt, error) ||
        !WriteHeadwords(std::move(in.rev), a.g1, a.g2, a.gm, gmAt, error))
        return false;
    // Turns n.jm from the entry index into that entry's forward record offset in jm, which is what
    // a notation record stores.
    for (Note &n : in.notes)
        n.jm = jmAt[n.jm];
    a.bNotation = !in.notes.empty();
    if (a.bNotation && !WriteNotations(in.notes, a, error))
        return false;
    areas = std::move(a);
    return true;
}

bool BuildOptAreas(const std::vector<OptEntry> &entries, OptAreas &a, std::string &error) {
    // Resets a first, so a failure leaves no partial layout in it.
    a = OptAreas{};
    const OptIntakePtr in = StartOptAreas();
    for (const OptEntry &e : entries) {
        // Each entry is copied, because AddOptEntry consumes what it is given.
        if (!AddOptEntry(*in, OptEntry(e), error))
            return false;
    }
    return FinishOptAreas(*in, a, error);
}

namespace {

// The areas as the file holds them: the main ones, then the notation ones
// when there are notations.
std::vector<const Bytes *> OptAreasInFileOrder(const OptAreas &a) {
    std::vector<const Bytes *> v = {&a.gaiji, &a.j1, &a.j2, &a.jm, &a.imi, &a.g1, &a.g2, &a.gm};
    // Ties this list to the area counts that the header layout uses.
    static_assert(kOptPackedAreas == 8 && kOptNotationAreas == 4);
    if (a.bNotation)
        v.insert(v.end(), {&a.hj1, &a.hjd, &a.hg1, &a.hgd});
    return v;
}

// The header block: identification text, header, masked area sizes.
Bytes BuildOptHeader(const OptAreas &a, uint16_t wTopCode) {
    // The image starts zeroed, so without notations the notation size slots stay as unmasked zero
    // bytes.
    Bytes img(kOptPackedFirstArea, 0);
    const char id[] = "Packaged option dictionary";
    // The id text goes in without its terminating NUL.
    std::memcpy(img.data(), id, sizeof id - 1);
    uint8_t *h = img.data() + kOptHeaderOffset;
    h[kOptHdrMark] = KEM_DATA_MASK;
    h[kOptHdrKind] = 0; // 00 00: packaged
    h[kOptHdrKind + 1] = 0;
    h[kOptHdrFormat] = 1;
    h[kOptHdrFormat + 1] = 1;
    h[kOptHdrFormat + 2] = 0;
    for (int i = 0; i < 4; ++i)
        img[kOptCountOffset + i] = static_cast<uint8_t>(a.iRecords >> (8 * i));
    img[kOptTopCodeOffset] = static_cast<uint8_t>(wTopCode >> 8);
    img[kOptTopCodeOffset + 1] = static_cast<uint8_t>(wTopCode);
    img[kOptIndexFlagOffset] = a.bNotation ? 1 : 0;
    const std::vector<const Bytes *> areas = OptAreasInFileOrder(a);
    constexpr auto kMain = static_cast<size_t>(kOptPackedAreas);
    // Sizes follow OptAreasInFileOrder, so each size belongs to the area at that place in the
    // file.
    for (size_t i = 0; i < kMain; ++i)
        PutLE32Masked(img, kOptSizesOffset + 4 * i, static_cast<uint32_t>(areas[i]->size()));
    for (size_t i = kMain; i < areas.size(); ++i)
        PutLE32Masked(img, kOptNotationSizesOffset + 4 * (i - kMain),
                      static_cast<uint32_t>(areas[i]->size()));
    return img;
}

} // namespace

Bytes BuildOptImage(const OptAreas &a, uint16_t wTopCode) {
    Bytes img = BuildOptHeader(a, wTopCode);
    // Appends each area through PutMasked, in the order the size table lists them.
    for (const Bytes *b : OptAreasInFileOrder(a))
        PutMasked(img, *b);
    return img;
}

bool CompileOption(const std::string &text, const std::string &path, OptReport &report,
                   std::string &error) {
    // Splitting held text cannot fail, so this reader always reports success, and "the source
    // text" names it in messages.
    return CompileOptionLines([&](const LineFn &each) { ForEachLine(text, each); return true; },
                              "the source text", path, report, error);
}

bool CompileOptionFile(const std::string &source, const std::string &path, OptReport &report,
                       std::string &error) {
    // Whether the file could be read comes from ForEachFileLine's result.
    return CompileOptionLines([&](const LineFn &each) { return ForEachFileLine(source, each); },
                              source, path, report, error);
}

bool CompileOptionLines(const std::function<bool(const LineFn &)> &lines, const std::string &source,
                        const std::string &path, OptReport &report, std::string &error) {
    report = OptReport{};
    const OptIntakePtr in = StartOptAreas();
    bool ok = true;
    // The line callback returns nothing and cannot stop the reader, so after a failed AddOptEntry,
    // ok turns the remaining lines into no-ops.
    const bool read = lines([&](std::string_view line) {
        if (!ok)
            return;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            return;
        // Counts only the lines that are neither blank nor comments.
        ++report.iLines;
        OptEntry e;
        const OptReject why = ParseOptLine(line, e);
        if (why != OptReject::None) {
            // A rejected line is counted under its reason and skipped, without stopping the run.
            ++report.rejected[static_cast<size_t>(why)];
            return;
        }
        report.iDroppedNotations += e.iDroppedNotations;
        report.iNotations += e.notations.size();
        ++report.iEntries;
        ok = AddOptEntry(*in, std::move(e), error);
    });
    if (!read) {
        error = "cannot read " + source;
        return false;
    }
    if (!ok)
        return false;
    OptAreas areas;
    if (!FinishOptAreas(*in, areas, error))
        return false;
    // Writes with top code 0, and with the same area order that the header's size table uses.
    return WriteMaskedFile(path, BuildOptHeader(areas, 0), OptAreasInFileOrder(areas), error);
}

void PrintOptReport(const OptReport &r, std::FILE *to) {
    std::fprintf(to, "lines read: %zu\n", r.iLines);
    std::fprintf(to, "entries written: %zu\n", r.iEntries);
    std::fprintf(to, "notations indexed: %zu\n", r.iNotations);
    std::fprintf(to, "notations left out (not indexable): %zu\n", r.iDroppedNotations);
    // Starts at 1, so the first slot is never printed; reasons with no lines are left out.
    for (size_t i = 1; i < kOptRejectCount; ++i)
        if (r.rejected[i] != 0)
            std::fprintf(to, "skipped, %s: %zu\n", OptRejectName(static_cast<OptReject>(i)),
                         r.rejected[i]);
}

} // namespace kemc
