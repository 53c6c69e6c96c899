#include "option_writer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "kemmask.h"
#include "kemwsub.h"
#include "opt_layout.h"
#include "t6option.h"

namespace kemc {

namespace {

constexpr uint32_t kMaxOffset = kNoOffset - 1; // the largest that is not "none"
constexpr size_t kJ1Cells = 8 * 94;       // JIS rows 0x21-0x28
constexpr size_t kHJ1Cells = 77 * 94;     // rows 0x21-0x28 and 0x30-0x74

std::string SearchForm(const std::string &s, LONG nCut) {
    std::string buf(s);
    buf.append(2, '\0');
    T611KigoCut(buf.data(), nCut);
    buf.resize(std::strlen(buf.c_str()));
    return buf;
}

uint16_t PairAt(const std::string &s, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[i]) << 8 | static_cast<uint8_t>(s[i + 1]));
}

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

void PutAt(Bytes &b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 16);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
    b[at + 2] = static_cast<uint8_t>(v);
}

size_t J1Cell(const std::string &form) {
    const WORD jis = CnvSJ2J(PairAt(form, 0));
    return ((jis >> 8) - 0x21u) * 94u + ((jis & 0xFFu) - 0x21u);
}

size_t HJ1Cell(uint16_t sjis) {
    const WORD jis = CnvSJ2J(sjis);
    const size_t h = jis >> 8;
    const size_t row = h < 0x30 ? h - 0x21 : h - 0x21 - 7;
    return row * 94 + ((jis & 0xFFu) - 0x21u);
}

struct Rec {
    std::string stored;  // as the record holds it
    std::string form;    // what the search compares
    uint32_t imi;
    size_t entry;        // index into the entries
};

// Writes a headword area in search order with its two-level index. Returns
// the record offset of every entry.
bool WriteHeadwords(std::vector<Rec> recs, Bytes &idx1, Bytes &idx2, Bytes &area,
                    std::vector<uint32_t> &offsetOf, std::string &error) {
    std::stable_sort(recs.begin(), recs.end(), [](const Rec &a, const Rec &b) {
        return a.form != b.form ? a.form < b.form : a.stored < b.stored;
    });
    idx1.assign(kJ1Cells * 3, 0xFF);
    std::vector<uint32_t> at(recs.size());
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
    for (const Rec &r : recs)
        ++groupSize[J1Cell(r.form)];
    size_t inGroup = 0, stride = kOptIdx2Stride;
    size_t group = kJ1Cells;
    for (size_t i = 0; i < recs.size(); ++i) {
        const Rec &r = recs[i];
        area.push_back(static_cast<uint8_t>(r.stored.size()));
        PutBE24(area, r.imi);
        PutBE24(area, i == 0 ? kNoOffset : at[i - 1]);
        PutBE24(area, i + 1 == recs.size() ? kNoOffset : at[i + 1]);
        area.insert(area.end(), r.stored.begin(), r.stored.end());
        offsetOf[r.entry] = at[i];

        // A block per initial, an entry for its first record and then for
        // every stride-th one.
        const size_t cell = J1Cell(r.form);
        if (cell != group) {
            if (group != kJ1Cells)
                idx2.push_back(0xFF);
            group = cell;
            inGroup = 0;
            stride = kOptIdx2Stride;
            while (stride * stride < groupSize[cell])
                stride *= 2;
            PutAt(idx1, cell * 3, static_cast<uint32_t>(idx2.size()));
        }
        if (inGroup++ % stride == 0) {
            idx2.push_back(static_cast<uint8_t>(4 + r.stored.size()));
            PutBE24(idx2, at[i]);
            idx2.insert(idx2.end(), r.stored.begin(), r.stored.end());
        }
    }
    if (group != kJ1Cells)
        idx2.push_back(0xFF);
    if (idx2.size() > kMaxOffset) {
        error = "second index level too large";
        return false;
    }
    return true;
}

void PutLE32Masked(Bytes &out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] =
            static_cast<uint8_t>(((v >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK);
}

} // namespace

bool BuildOptAreas(const std::vector<OptEntry> &entries, OptAreas &a, std::string &error) {
    a = OptAreas{};
    a.iRecords = entries.size();
    if (entries.empty()) {
        error = "no entries";
        return false;
    }
    // No glyphs are supplied: the area holds a glyph count of 0.
    a.gaiji = {0, 0};

    // Meanings in source order.
    std::vector<Rec> fwd, rev;
    for (size_t i = 0; i < entries.size(); ++i) {
        const OptEntry &e = entries[i];
        if (a.imi.size() > kMaxOffset) {
            error = "meanings pass the 3-byte offsets (16 MB)";
            return false;
        }
        const uint32_t imi = static_cast<uint32_t>(a.imi.size());
        PutBE16(a.imi, static_cast<uint32_t>(e.meaning.size()));
        a.imi.insert(a.imi.end(), e.meaning.begin(), e.meaning.end());
        fwd.push_back({e.headword, SearchForm(e.headword, 1), imi, i});
        const std::string stored = ReverseStored(e.headword);
        rev.push_back({stored, SearchForm(stored, 0), imi, i});
    }
    std::vector<uint32_t> jmAt(entries.size()), gmAt(entries.size());
    if (!WriteHeadwords(fwd, a.j1, a.j2, a.jm, jmAt, error) ||
        !WriteHeadwords(rev, a.g1, a.g2, a.gm, gmAt, error))
        return false;

    // Notations: records in notation order (the part before ・ decides),
    // and a table of them in reversed order.
    struct Note {
        std::string full, key;
        uint32_t jm;
    };
    std::vector<Note> notes;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (const std::string &n : entries[i].notations) {
            size_t cut = 0;
            while (cut + 1 < n.size() && PairAt(n, cut) != 0x8145)
                cut += 2;
            notes.push_back({n, n.substr(0, cut), jmAt[i]});
        }
    }
    a.bNotation = !notes.empty();
    if (!a.bNotation)
        return true;
    std::stable_sort(notes.begin(), notes.end(), [](const Note &x, const Note &y) {
        return x.key != y.key ? x.key < y.key : x.full < y.full;
    });
    a.hj1.assign(kHJ1Cells * 3, 0xFF);
    a.hg1.assign(kHJ1Cells * 3, 0xFF);
    std::vector<uint32_t> noteAt(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note &n = notes[i];
        noteAt[i] = static_cast<uint32_t>(a.hjd.size());
        if (noteAt[i] > kMaxOffset) {
            error = "notation records pass the 3-byte offsets";
            return false;
        }
        const size_t cell = HJ1Cell(PairAt(n.key, 0));
        if (i == 0 || HJ1Cell(PairAt(notes[i - 1].key, 0)) != cell)
            PutAt(a.hj1, cell * 3, noteAt[i]);
        const auto size = static_cast<uint8_t>(5 + n.full.size());
        a.hjd.push_back(size);
        PutBE24(a.hjd, n.jm);
        a.hjd.insert(a.hjd.end(), n.full.begin(), n.full.end());
        a.hjd.push_back(size);
    }
    a.hjd.push_back(0xFF);

    std::vector<size_t> order(notes.size());
    std::vector<std::string> revKey(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        order[i] = i;
        revKey[i] = Reversed(notes[i].key);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return revKey[x] < revKey[y]; });
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        const size_t cell = HJ1Cell(PairAt(revKey[i], 0));
        if (k == 0 || HJ1Cell(PairAt(revKey[order[k - 1]], 0)) != cell)
            PutAt(a.hg1, cell * 3, static_cast<uint32_t>(a.hgd.size()));
        PutBE24(a.hgd, noteAt[i]);
    }
    a.hgd.insert(a.hgd.end(), {0xFF, 0xFF, 0xFF});
    return true;
}

Bytes BuildOptImage(const OptAreas &a, uint16_t wTopCode) {
    Bytes img(kOptPackedFirstArea, 0);
    const char id[] = "Packaged option dictionary";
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
    const Bytes *main[] = {&a.gaiji, &a.j1, &a.j2, &a.jm, &a.imi, &a.g1, &a.g2, &a.gm};
    const Bytes *notation[] = {&a.hj1, &a.hjd, &a.hg1, &a.hgd};
    static_assert(std::size(main) == kOptPackedAreas && std::size(notation) == kOptNotationAreas);
    for (size_t i = 0; i < std::size(main); ++i)
        PutLE32Masked(img, kOptSizesOffset + 4 * i, static_cast<uint32_t>(main[i]->size()));
    if (a.bNotation)
        for (size_t i = 0; i < std::size(notation); ++i)
            PutLE32Masked(img, kOptNotationSizesOffset + 4 * i,
                          static_cast<uint32_t>(notation[i]->size()));
    auto append = [&img](const Bytes &b) {
        for (uint8_t c : b)
            img.push_back(static_cast<uint8_t>(c ^ KEM_DATA_MASK));
    };
    for (const Bytes *b : main)
        append(*b);
    if (a.bNotation)
        for (const Bytes *b : notation)
            append(*b);
    return img;
}

bool CompileOption(const std::string &text, const std::string &path, OptReport &report,
                   std::string &error) {
    report = OptReport{};
    std::vector<OptEntry> entries;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        ++report.iLines;
        OptEntry e;
        const OptReject why = ParseOptLine(line, e);
        if (why != OptReject::None) {
            ++report.rejected[static_cast<size_t>(why)];
            continue;
        }
        report.iDroppedNotations += e.iDroppedNotations;
        report.iNotations += e.notations.size();
        entries.push_back(std::move(e));
    }
    report.iEntries = entries.size();
    OptAreas areas;
    if (!BuildOptAreas(entries, areas, error))
        return false;
    return WriteFileAtomically(path, BuildOptImage(areas, 0), error);
}

void PrintOptReport(const OptReport &r, std::FILE *to) {
    std::fprintf(to, "lines read: %zu\n", r.iLines);
    std::fprintf(to, "entries written: %zu\n", r.iEntries);
    std::fprintf(to, "notations indexed: %zu\n", r.iNotations);
    std::fprintf(to, "notations left out (not indexable): %zu\n", r.iDroppedNotations);
    for (size_t i = 1; i < kOptRejectCount; ++i)
        if (r.rejected[i] != 0)
            std::fprintf(to, "skipped, %s: %zu\n", OptRejectName(static_cast<OptReject>(i)),
                         r.rejected[i]);
}

} // namespace kemc
