#include "kanwa_areas.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "index_writer.h"
#include "kemwsub.h"

namespace kemc {

namespace {

// Room the entry text may take in the 2402-byte display buffer once the
// first line (mark, radical, strokes) is written.
constexpr size_t kMaxTextDisplay = 1800;

// Reading keys ordered as the engine's prefix comparison of kana sees them:
// by sound, voicing and size, hiragana and katakana alike, shorter first.
using SortSeq = std::vector<uint16_t>;
SortSeq SeqOf(const std::string &key) {
    SortSeq s;
    for (unsigned char c : key)
        s.push_back(static_cast<uint16_t>(GetSortKey(c) & 0xFFF3));
    return s;
}

// One reading record: the key as first met, and the sorted items under it.
struct Group {
    std::string key;
    std::set<uint32_t> items;
};
using Groups = std::map<SortSeq, Group>;

void AddTo(Groups &g, const std::string &key, uint32_t item) {
    if (key.empty() || key.size() > 254)
        return;
    Group &grp = g[SeqOf(key)];
    if (grp.key.empty())
        grp.key = key;
    grp.items.insert(item);
}

// Reading records (length, key, count, items of iWidth bytes) and the index
// entries pointing at them. Items of 4 bytes are radical entries stored as
// number << 16 | glyph so that they list in radical-number order.
void ReadingArea(const Groups &g, size_t iWidth, Bytes &area, std::vector<IndexEntry> *lpIdx) {
    for (const auto &[seq, grp] : g) {
        if (lpIdx)
            lpIdx->push_back({grp.key, static_cast<uint32_t>(area.size())});
        area.push_back(static_cast<uint8_t>(grp.key.size()));
        area.insert(area.end(), grp.key.begin(), grp.key.end());
        size_t n = std::min<size_t>(grp.items.size(), 0xFFFF);
        PutBE16(area, static_cast<uint32_t>(n));
        size_t i = 0;
        for (uint32_t v : grp.items) {
            if (i++ == n)
                break;
            if (iWidth == 2) {
                PutBE16(area, v);
            } else {
                PutBE16(area, v & 0xFFFF);
                PutBE16(area, v >> 16);
            }
        }
    }
    area.push_back(0xFF);
}

bool Index(const std::vector<IndexEntry> &idx, Bytes &first, Bytes &second, std::string &error) {
    TwoLevelIndex t;
    if (!BuildTwoLevelIndex(idx, IndexInitials::Kana, 0, t, error))
        return false;
    first = t.first;
    second = t.second;
    return true;
}

// Lists of JIS codes back to back; fills the 16-bit offset of each.
bool Lists(const std::vector<std::set<uint16_t>> &lists, Bytes &area,
           std::vector<uint32_t> &offsets, std::string &error, const char *name) {
    for (const auto &l : lists) {
        offsets.push_back(static_cast<uint32_t>(area.size()));
        for (uint16_t j : l)
            PutBE16(area, j);
    }
    if (area.size() > 0x10000) {
        error = std::string(name) + " lists outgrow their 16-bit offsets";
        return false;
    }
    return true;
}

void AppendText(Bytes &out, const std::string &sjis) {
    for (size_t i = 0; i < sjis.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(sjis[i]);
        if (b >= 0x20 && b <= 0x7E && b != 0x60) {
            out.push_back(b);
        } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            if (i + 1 >= sjis.size())
                return;
            // The reader takes byte 0xFC for a one-byte kana, so characters
            // with that lead byte cannot be stored.
            if (b != 0xFC) {
                out.push_back(b);
                out.push_back(static_cast<unsigned char>(sjis[i + 1]));
            }
            ++i;
        } else {
            // Half-width kana and the grave accent go in full width.
            WORD w = CnvAsc2SJ(b == 0x60 ? 0x27 : b);
            if (w > 0xFF) {
                out.push_back(static_cast<uint8_t>(w >> 8));
                out.push_back(static_cast<uint8_t>(w & 0xFF));
            }
        }
    }
}

std::string Join(const std::vector<std::string> &words) {
    std::string s;
    for (const std::string &w : words) {
        if (!s.empty())
            s += "\x81\x40"; // ideographic space
        s += w;
    }
    return s;
}

// The entry text: section 5 readings, 4 name readings, 2 meanings. Returns
// false when it had to be shortened.
bool EntryText(const KanwaKanji &k, Bytes &out) {
    struct Sec { uint8_t byte; std::string text; };
    const Sec secs[] = {{5, Join(k.readings)}, {4, Join(k.nanori)}, {2, k.meanings}};
    for (const Sec &s : secs) {
        if (s.text.empty())
            continue;
        out.push_back(s.byte);
        AppendText(out, s.text);
    }
    // Display size: every character and mark takes two bytes, a section
    // change two more for its line end.
    size_t display = 0, cut = out.size();
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char b = out[i];
        size_t add = (b == 2 || b == 4 || b == 5) ? 4 : 2;
        if (display + add > kMaxTextDisplay) {
            cut = i;
            break;
        }
        display += add;
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFB))
            ++i;
    }
    if (cut < out.size()) {
        out.resize(cut);
        return false;
    }
    return true;
}

// The source with later records of the same kanji or radical replacing
// earlier ones, and every component's readings.
struct KanwaInput {
    std::map<uint16_t, const KanwaKanji *> kanji;
    std::map<int, const KanwaRadical *> radicals;
    std::map<uint16_t, std::vector<std::string>> compReadings;
    int maxRadical = 0;  // the largest radical number of a radical or kanji
};

KanwaInput Collect(const KanwaSource &src) {
    KanwaInput in;
    for (const KanwaKanji &k : src.kanji)
        in.kanji[k.wJis] = &k;
    for (const KanwaRadical &r : src.radicals)
        in.radicals[r.iNo] = &r;
    for (const KanwaComponent &c : src.components)
        for (const std::string &rd : c.readings)
            in.compReadings[c.wJis].push_back(rd);
    in.maxRadical = in.radicals.empty() ? 0 : in.radicals.rbegin()->first;
    for (const auto &[jis, k] : in.kanji)
        in.maxRadical = std::max(in.maxRadical, k->iRadical);
    return in;
}

// Kanji by each component they hold.
std::map<uint16_t, std::set<uint16_t>> ByComponent(const KanwaInput &in) {
    std::map<uint16_t, std::set<uint16_t>> by;
    for (const auto &[jis, k] : in.kanji)
        for (uint16_t c : k->components)
            by[c].insert(jis);
    return by;
}

// Readings (Kwo) and component readings (Kwp), each a reading area with its
// two-level index.
bool WriteReadingAreas(const KanwaInput &in, AreaMap &areas, KanwaCounts &counts,
                       std::string &error) {
    Groups readings, compGroups;
    for (const auto &[jis, k] : in.kanji) {
        for (const std::string &rd : k->readings)
            AddTo(readings, KanwaReadingKey(rd), jis);
        for (uint16_t c : k->components) {
            auto it = in.compReadings.find(c);
            if (it == in.compReadings.end())
                continue;
            for (const std::string &rd : it->second)
                AddTo(compGroups, KanwaReadingKey(rd), jis);
        }
    }
    counts.iReadings = readings.size();
    for (const auto &[grp, areaSet] :
         {std::pair{&readings, std::array<LONG, 3>{AREA_KWO1, AREA_KWO2, AREA_KWO3}},
          std::pair{&compGroups, std::array<LONG, 3>{AREA_KWP1, AREA_KWP2, AREA_KWP3}}}) {
        std::vector<IndexEntry> idx;
        Bytes data;
        ReadingArea(*grp, 2, data, &idx);
        if (!Index(idx, areas[areaSet[0]], areas[areaSet[1]], error))
            return false;
        areas[areaSet[2]] = std::move(data);
    }
    return true;
}

// Kanji by total strokes: Kws2 lists, Kws1 their offsets and counts.
bool WriteStrokeAreas(const KanwaInput &in, AreaMap &areas, std::string &error) {
    std::vector<std::set<uint16_t>> byStrokes(kMaxKanwaStrokes);
    for (const auto &[jis, k] : in.kanji)
        if (k->iStrokes >= 1 && k->iStrokes <= kMaxKanwaStrokes)
            byStrokes[static_cast<size_t>(k->iStrokes - 1)].insert(jis);
    std::vector<uint32_t> offs;
    if (!Lists(byStrokes, areas[AREA_KWS2], offs, error, "stroke"))
        return false;
    Bytes &kws1 = areas[AREA_KWS1];
    for (size_t s = 0; s < byStrokes.size(); ++s) {
        PutBE16(kws1, offs[s]);
        PutBE16(kws1, static_cast<uint32_t>(byStrokes[s].size()));
    }
    return true;
}

// Radicals by their stroke count (Kwbk1, Kwbk2).
bool WriteRadicalStrokeAreas(const KanwaInput &in, AreaMap &areas, std::string &error) {
    Bytes &kwbk1 = areas[AREA_KWBK1], &kwbk2 = areas[AREA_KWBK2];
    for (int s = 1; s <= 17; ++s) {
        std::vector<const KanwaRadical *> rs;
        for (const auto &[no, r] : in.radicals)
            if (r->iStrokes == s)
                rs.push_back(r);
        const size_t n = std::min<size_t>(rs.size(), 255);
        PutBE16(kwbk1, n ? static_cast<uint32_t>(kwbk2.size()) : 0xFFFF);
        kwbk1.push_back(static_cast<uint8_t>(n));
        for (size_t i = 0; i < n; ++i) {
            PutBE16(kwbk2, rs[i]->wJis);
            PutBE16(kwbk2, static_cast<uint32_t>(rs[i]->iNo));
        }
    }
    if (kwbk2.size() > 0xFFFF) {
        error = "radical stroke lists outgrow their 16-bit offsets";
        return false;
    }
    return true;
}

// Radicals by their names (Kwby2) and its first level by initial (Kwby1).
bool WriteRadicalNameAreas(const KanwaInput &in, AreaMap &areas, std::string &error) {
    Groups names;
    for (const auto &[no, r] : in.radicals)
        for (const std::string &n : r->names)
            AddTo(names, n, static_cast<uint32_t>(no) << 16 | r->wJis);
    Bytes &kwby2 = areas[AREA_KWBY2];
    ReadingArea(names, 4, kwby2, nullptr);
    if (kwby2.size() > 0xFFFF) {
        error = "radical names outgrow their 16-bit offsets";
        return false;
    }
    // Initial i points at the first name with that initial or, when there
    // is none, where it would be.
    Bytes &kwby1 = areas[AREA_KWBY1];
    std::vector<std::pair<unsigned, uint32_t>> starts; // initial, offset
    uint32_t off = 0;
    for (const auto &[seq, grp] : names) {
        starts.push_back({KeyInitial(grp.key, IndexInitials::Kana), off});
        off += static_cast<uint32_t>(1 + grp.key.size() + 2 + 4 * std::min<size_t>(grp.items.size(), 0xFFFF));
    }
    for (unsigned i = 0; i <= 0x33; ++i) {
        uint32_t at = off; // the end marker
        for (const auto &[ini, o] : starts)
            if (ini >= i) {
                at = o;
                break;
            }
        PutBE16(kwby1, at);
    }
    return true;
}

// Kanji by radical number (Kwb1, Kwb2), the radical records (Kwbd) with the
// palette's reference characters after them, and their ten-step index
// (Kwbdi).
bool WriteRadicalAreas(const KanwaSource &src, const KanwaInput &in, AreaMap &areas,
                       KanwaCounts &counts, std::string &error) {
    std::vector<std::set<uint16_t>> byRadical(static_cast<size_t>(in.maxRadical));
    for (const auto &[jis, k] : in.kanji)
        byRadical[static_cast<size_t>(k->iRadical - 1)].insert(jis);
    std::vector<uint32_t> offs;
    if (!Lists(byRadical, areas[AREA_KWB2], offs, error, "radical"))
        return false;
    Bytes &kwb1 = areas[AREA_KWB1];
    for (size_t r = 0; r < byRadical.size(); ++r) {
        PutBE16(kwb1, offs[r]);
        PutBE16(kwb1, static_cast<uint32_t>(byRadical[r].size()));
    }
    Bytes &kwbd = areas[AREA_KWBD], &kwbdi = areas[AREA_KWBDI];
    std::vector<std::pair<int, uint32_t>> recAt;
    for (const auto &[no, r] : in.radicals) {
        recAt.push_back({no, static_cast<uint32_t>(kwbd.size())});
        PutBE16(kwbd, static_cast<uint32_t>(no));
        PutBE16(kwbd, r->wJis);
        const std::string &name = r->names[0];
        kwbd.push_back(static_cast<uint8_t>(name.size()));
        kwbd.insert(kwbd.end(), name.begin(), name.end());
    }
    const uint32_t endAt = static_cast<uint32_t>(kwbd.size());
    // Reference characters follow the radicals in the palette. Their records
    // carry numbers past every radical and kanji radical number and no name,
    // so no entry and no radical search ever meets them; the palette has
    // room for 300 glyphs, radicals first.
    std::set<uint16_t> shown;
    for (const auto &[no, r] : in.radicals)
        shown.insert(r->wJis);
    int no = in.maxRadical;
    for (uint16_t j : src.references) {
        if (!shown.insert(j).second)
            continue;
        if (in.radicals.size() + counts.iReferences >= kMaxKanwaPalette || no >= kMaxKanwaRadical) {
            ++counts.iCutReferences;
            continue;
        }
        ++counts.iReferences;
        PutBE16(kwbd, static_cast<uint32_t>(++no));
        PutBE16(kwbd, j);
        kwbd.push_back(0);
    }
    kwbd.push_back(0xFF);
    if (kwbd.size() > 0xFFFF) {
        error = "radical records outgrow their 16-bit offsets";
        return false;
    }
    for (int k = 0; 10 * k + 1 <= std::max(in.maxRadical, 1); ++k) {
        uint32_t at = endAt;
        for (const auto &[rno, o] : recAt)
            if (rno >= 10 * k + 1) {
                at = o;
                break;
            }
        PutBE16(kwbdi, at);
    }
    return true;
}

// Kanji records (Kw) and their code table (Kwj).
bool WriteKanjiRecords(const KanwaInput &in, AreaMap &areas, KanwaCounts &counts,
                       std::string &error) {
    Bytes &kwj = areas[AREA_KWJ], &kw = areas[AREA_KW];
    kwj.assign(3 * 69 * 94, 0xFF);
    for (const auto &[jis, k] : in.kanji) {
        Bytes text;
        if (!EntryText(*k, text))
            ++counts.iCutTexts;
        const size_t cell = static_cast<size_t>(((jis >> 8) - 0x30) * 94 + ((jis & 0xFF) - 0x21));
        const uint32_t at = static_cast<uint32_t>(kw.size());
        kwj[3 * cell] = static_cast<uint8_t>(at >> 16);
        kwj[3 * cell + 1] = static_cast<uint8_t>(at >> 8);
        kwj[3 * cell + 2] = static_cast<uint8_t>(at);
        const unsigned v = static_cast<unsigned>(k->variants.size());
        const unsigned rad = static_cast<unsigned>(k->iRadical), st = static_cast<unsigned>(k->iStrokes);
        const unsigned y = static_cast<unsigned>(text.size());
        kw.push_back(static_cast<uint8_t>(static_cast<unsigned>(k->nKind) | v));
        kw.push_back(static_cast<uint8_t>(rad >> 3));
        kw.push_back(static_cast<uint8_t>(((rad & 7) << 5) | (st >> 1)));
        kw.push_back(static_cast<uint8_t>(((st & 1) << 7) | (y >> 8)));
        kw.push_back(static_cast<uint8_t>(y & 0xFF));
        kw.insert(kw.end(), text.begin(), text.end());
        for (uint16_t var : k->variants)
            PutBE16(kw, CnvJ2SJ(var));
    }
    if (kw.size() > 0xFFFFFF) {
        error = "kanji records outgrow their 24-bit offsets";
        return false;
    }
    return true;
}

// The component file: kanji by component (Kwkp1, Kwkp2), and the radical of
// every kanji and radical glyph (Kwkbi).
bool WriteComponentAreas(const KanwaInput &in, const std::map<uint16_t, std::set<uint16_t>> &byComponent,
                         AreaMap &areas, std::string &error) {
    Bytes &kp1 = areas[AREA_KWKP1], &kp2 = areas[AREA_KWKP2], &kbi = areas[AREA_KWKBI];
    kp1.assign(5 * 71 * 94, 0xFF);
    for (const auto &[comp, list] : byComponent) {
        const size_t cell = static_cast<size_t>(((comp >> 8) - 0x30) * 94 + ((comp & 0xFF) - 0x21));
        const uint32_t at = static_cast<uint32_t>(kp2.size());
        const size_t n = std::min<size_t>(list.size(), 0xFFFF);
        kp1[5 * cell] = static_cast<uint8_t>(at >> 16);
        kp1[5 * cell + 1] = static_cast<uint8_t>(at >> 8);
        kp1[5 * cell + 2] = static_cast<uint8_t>(at);
        kp1[5 * cell + 3] = static_cast<uint8_t>(n >> 8);
        kp1[5 * cell + 4] = static_cast<uint8_t>(n);
        size_t i = 0;
        for (uint16_t j : list)
            if (i++ < n)
                PutBE16(kp2, j);
    }
    if (kp2.size() > 0xFFFFFF) {
        error = "component lists outgrow their 24-bit offsets";
        return false;
    }
    std::map<uint16_t, int> radicalOf;
    for (const auto &[no, r] : in.radicals)
        radicalOf[r->wJis] = no;
    for (const auto &[jis, k] : in.kanji)
        radicalOf[jis] = k->iRadical;
    for (const auto &[jis, no] : radicalOf) {
        PutBE16(kbi, jis);
        PutBE16(kbi, static_cast<uint32_t>(no));
    }
    kbi.insert(kbi.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    return true;
}

} // namespace

bool BuildKanwaAreas(const KanwaSource &src, AreaMap &areas, KanwaCounts &counts,
                     std::string &error) {
    counts = {};
    // The set may come with placeholder areas; every Kanwa area is rebuilt.
    for (LONG a = AREA_KWO1; a <= AREA_KWKBI; ++a)
        areas[a].clear();
    const KanwaInput in = Collect(src);
    const std::map<uint16_t, std::set<uint16_t>> byComponent = ByComponent(in);
    counts.iKanji = in.kanji.size();
    counts.iRadicals = in.radicals.size();
    counts.iComponents = byComponent.size();
    return WriteReadingAreas(in, areas, counts, error) && WriteStrokeAreas(in, areas, error) &&
           WriteRadicalStrokeAreas(in, areas, error) && WriteRadicalNameAreas(in, areas, error) &&
           WriteRadicalAreas(src, in, areas, counts, error) &&
           WriteKanjiRecords(in, areas, counts, error) &&
           WriteComponentAreas(in, byComponent, areas, error);
}

} // namespace kemc
