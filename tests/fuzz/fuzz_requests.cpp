// Hostile request records for every export of the engine: the record (and
// the list record) filled with the fuzzer's bytes, on an intact set with a
// user and a packaged option dictionary open. Input: export number, then
// the records' bytes.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_common.h"

namespace {

// Zeroes the record, then copies over it the bytes r.Bytes yields for its size, so when the input
// runs short the rest of the record stays zero and the next Fill starts where this one stopped.
template <typename T>
void Fill(T &rec, kemfuzz::Reader &r) {
    std::memset(&rec, 0, sizeof rec);
    std::string b = r.Bytes(sizeof rec);
    std::memcpy(&rec, b.data(), b.size());
}

// The record's raw bytes, in the form Fill reads them back, so a seed is replayed exactly as the
// viewer held it.
template <typename T>
std::string Bytes(const T &rec) {
    return std::string(reinterpret_cast<const char *>(&rec), sizeof rec);
}

} // namespace

// Seeds: the records of real searches, steps and list pages, as the viewer
// holds them between calls.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Seeds are written only when KEM_FUZZ_SEEDS names a folder; otherwise fuzzing goes on, and
    // after writing them exit(0) ends the process.
    const char *outDir = getenv("KEM_FUZZ_SEEDS");
    if (outDir == nullptr) return 0;
    KEMFHDL *fh = kemfuzz::FullSet();
    const std::string out = outDir;
    // A seed is one operation byte followed by the records, which matches TestOneInput: op 3, for
    // example, gives 3 % 11 = 3, so ListEiwa runs on ed, then l.
    auto seed = [&](const char *name, char op, const std::string &bytes) {
        kemfuzz::WriteAll(out + "/" + name, std::string(1, op) + bytes);
    };
    JDATA jd;
    std::memset(&jd, 0, sizeof jd);
    std::strcpy(jd.szSrchBuf, "\x82\xAA\x82\xC1\x82\xB1\x82\xA4"); // がっこう
    SrchKokuWa(&jd, fh);
    jd.nModeFlg = 2;
    seed("kokuwa-next", 0, Bytes(jd));
    LISTDATA l;
    std::memset(&l, 0, sizeof l);
    // The list record is first passed with mode -1, then stored with another mode as the state
    // between pages.
    l.nModeFlg = -1;
    l.nDispFlg = 1;
    l.iMaxLine = 5;
    ListKokuWa(&jd, &l, fh);
    l.nModeFlg = 2;
    seed("kokuwa-list", 1, Bytes(jd) + Bytes(l));
    // The same result record with mode 5 is the form the history replay also uses.
    jd.nModeFlg = 5;
    seed("kokuwa-history", 0, Bytes(jd));
    EDATA ed;
    std::memset(&ed, 0, sizeof ed);
    std::strcpy(ed.szSrchBuf, "school");
    SrchEiwa(&ed, fh);
    ed.nModeFlg = 3;
    seed("eiwa-history", 2, Bytes(ed));
    l.nModeFlg = -1;
    ListEiwa(&ed, &l, fh);
    l.nModeFlg = 1;
    seed("eiwa-list", 3, Bytes(ed) + Bytes(l));
    EIDATA eid;
    std::memset(&eid, 0, sizeof eid);
    std::strcpy(eid.szSrchBuf, "take care");
    seed("eijukugo", 4, Bytes(eid));
    KDATA kd;
    JOKEN jk;
    std::memset(&kd, 0, sizeof kd);
    std::memset(&jk, 0, sizeof jk);
    std::strcpy(jk.szBuf1, "\x96\xD8"); // 木
    jk.nJoken1 = 5;
    SrchKanwa(&kd, &jk, fh);
    kd.nModeFlg = 4;
    seed("kanwa-next", 5, Bytes(kd) + Bytes(jk));
    ODATA od;
    std::memset(&od, 0, sizeof od);
    od.nOptionNo = 3;
    std::strcpy(od.szSrchBuf, "\x8C\xA2"); // 犬
    SrchOption(&od, fh);
    od.nModeFlg = 2;
    seed("option-next", 6, Bytes(od));
    l.nModeFlg = -1;
    ListOption(&od, &l, fh);
    l.nModeFlg = 1;
    seed("option-list", 7, Bytes(od) + Bytes(l));
    // Case 8 input: the length byte 8, the eight bytes of がっこう, then 0 for nDirectFlg (0 & 1 = 0),
    // then the list record.
    seed("kokuwa-then-list", 8, std::string("\x08\x82\xAA\x82\xC1\x82\xB1\x82\xA4\x00", 10) + Bytes(l));
    // Case 9 input: the length byte 4, いぬ, then 1, which is odd and so selects option slot 1.
    seed("option-then-list", 9, std::string("\x04\x82\xA2\x82\xCA\x01", 6) + Bytes(l));
    // Op 10 falls to default: the rest of the input, "user.usr", is the path.
    seed("check-option", 10, "user.usr");
    exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Every run uses the same intact set with option slots 1 and 3 open.
    KEMFHDL *fh = kemfuzz::FullSet();
    kemfuzz::Reader r{data, size};
    // Shared by the list cases; Fill zeroes it before each use.
    LISTDATA l;
    // Any byte picks a case: 10, 21 or 32, for example, all reach CheckOption.
    switch (r.Byte() % 11) {
    case 0: { JDATA jd; Fill(jd, r); SrchKokuWa(&jd, fh); break; }
    case 1: { JDATA jd; Fill(jd, r); Fill(l, r); ListKokuWa(&jd, &l, fh); break; }
    case 2: { EDATA ed; Fill(ed, r); SrchEiwa(&ed, fh); break; }
    case 3: { EDATA ed; Fill(ed, r); Fill(l, r); ListEiwa(&ed, &l, fh); break; }
    case 4: { EIDATA eid; Fill(eid, r); SrchEijukugo(&eid, fh); break; }
    case 5: { KDATA kd; JOKEN jk; Fill(kd, r); Fill(jk, r); SrchKanwa(&kd, &jk, fh); break; }
    case 6: { ODATA od; Fill(od, r); SrchOption(&od, fh); break; }
    case 7: { ODATA od; Fill(od, r); Fill(l, r); ListOption(&od, &l, fh); break; }
    case 8: {
        // A search, then a hostile list record on its result.
        JDATA jd;
        std::memset(&jd, 0, sizeof jd);
        std::string w = kemfuzz::Word(r);
        std::memcpy(jd.szSrchBuf, w.data(), w.size());
        // Only the low bit is used, so the flag is 0 or 1.
        jd.nDirectFlg = r.Byte() & 1;
        SrchKokuWa(&jd, fh);
        Fill(l, r);
        ListKokuWa(&jd, &l, fh);
        break;
    }
    case 9: {
        ODATA od;
        std::memset(&od, 0, sizeof od);
        std::string w = kemfuzz::Word(r);
        std::memcpy(od.szSrchBuf, w.data(), w.size());
        // Odd bytes pick slot 1, even bytes slot 3: the two option slots the set has open.
        od.nOptionNo = (r.Byte() & 1) ? 1 : 3;
        SrchOption(&od, fh);
        Fill(l, r);
        ListOption(&od, &l, fh);
        break;
    }
    default: {
        std::string path = r.Rest();
        // c_str() ends at the first NUL the input holds, so at most that much of the path is seen.
        path.push_back('\0');
        CheckOption(path.c_str());
        break;
    }
    }
    return 0;
}
