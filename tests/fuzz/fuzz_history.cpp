// A history file replayed as the viewer replays it: 256-byte records, each
// handed to the export its first byte names, on an intact set with option
// dictionaries open (slots 1 and 3). A record the engine cannot replay must
// be refused.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_common.h"

// Seed: a history file of real records, one of each kind.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const char *outDir = getenv("KEM_FUZZ_SEEDS");
    if (outDir == nullptr) return 0;
    KEMFHDL *fh = kemfuzz::FullSet();
    std::string file;
    auto put = [&](const BYTE *h) { file.append(reinterpret_cast<const char *>(h), 256); };
    for (LONG dic : {0, 1}) {
        JDATA jd;
        std::memset(&jd, 0, sizeof jd);
        jd.nDicFlg = dic;
        std::strcpy(jd.szSrchBuf, "\x82\xB1\x82\xA4"); // こう: three homonyms
        SrchKokuWa(&jd, fh);
        jd.nModeFlg = 2;
        SrchKokuWa(&jd, fh);
        put(jd.aHistory);
    }
    EDATA ed;
    std::memset(&ed, 0, sizeof ed);
    std::strcpy(ed.szSrchBuf, "school");
    SrchEiwa(&ed, fh);
    put(ed.aHistory);
    EIDATA eid;
    std::memset(&eid, 0, sizeof eid);
    std::strcpy(eid.szSrchBuf, "take care");
    SrchEijukugo(&eid, fh);
    put(eid.aHistory);
    KDATA kd;
    JOKEN jk;
    std::memset(&kd, 0, sizeof kd);
    std::memset(&jk, 0, sizeof jk);
    std::strcpy(jk.szBuf1, "\x96\xD8"); // 木
    jk.nJoken1 = 5;
    SrchKanwa(&kd, &jk, fh);
    put(kd.aHistory);
    for (LONG n : {1, 3}) {
        ODATA od;
        std::memset(&od, 0, sizeof od);
        od.nOptionNo = n;
        std::strcpy(od.szSrchBuf, "\x82\xA2\x82\xCA"); // いぬ
        SrchOption(&od, fh);
        put(od.aHistory);
    }
    kemfuzz::WriteAll(std::string(outDir) + "/history", file);
    kemfuzz::WriteAll(std::string(outDir) + "/history-short", file.substr(0, 300));
    exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    KEMFHDL *fh = kemfuzz::FullSet();
    // As many whole or partial records as the file holds, at most 50; a
    // short last record keeps zeros where the file ended.
    for (size_t at = 0, n = 0; at < size && n < 50; at += 256, ++n) {
        BYTE rec[256] = {};
        std::memcpy(rec, data + at, std::min<size_t>(256, size - at));
        const int dic = rec[0];
        if (dic == 0 || dic == 1) {
            JDATA jd;
            std::memset(&jd, 0, sizeof jd);
            jd.nModeFlg = 5;
            jd.nEngSizeFlg = 1;
            std::memcpy(jd.aHistory, rec, sizeof rec);
            if (SrchKokuWa(&jd, fh) >= 0 && (jd.szMBuf[sizeof jd.szMBuf - 1] != 0 ||
                                               jd.szIBuf[sizeof jd.szIBuf - 1] != 0))
                abort(); // a replayed entry is always terminated text
        } else if (dic == 2) {
            EDATA ed;
            std::memset(&ed, 0, sizeof ed);
            ed.nModeFlg = 3;
            std::memcpy(ed.aHistory, rec, sizeof rec);
            SrchEiwa(&ed, fh);
        } else if (dic == 3) {
            EIDATA eid;
            std::memset(&eid, 0, sizeof eid);
            eid.nModeFlg = 2;
            std::memcpy(eid.aHistory, rec, sizeof rec);
            SrchEijukugo(&eid, fh);
        } else if (dic == 4) {
            KDATA kd;
            JOKEN jk;
            std::memset(&kd, 0, sizeof kd);
            std::memset(&jk, 0, sizeof jk);
            kd.nModeFlg = 6;
            std::memcpy(kd.aHistory, rec, sizeof rec);
            SrchKanwa(&kd, &jk, fh);
        } else {
            ODATA od;
            std::memset(&od, 0, sizeof od);
            od.nModeFlg = 3;
            od.nOptionNo = dic / 10;
            std::memcpy(od.aHistory, rec, sizeof rec);
            SrchOption(&od, fh);
        }
    }
    return 0;
}
