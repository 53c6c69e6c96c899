// See fuzz_common.h.
#include "fuzz_common.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dic_layout.h"
#include "dic_set.h"
#include "dic_writer.h"
#include "eiwa_areas.h"
#include "kanwa_compiler.h"
#include "kemudos2.h"
#include "kokuwa_compiler.h"
#include "option_writer.h"

namespace kemfuzz {

namespace {

// Owns the process's work directory: tries /dev/shm first, then /tmp, and aborts when neither can
// be made. Constructing it also changes the current directory into it, so relative paths from then
// on resolve there.
struct Dir {
    std::string path;
    // In memory where possible: the builder syncs every file it replaces.
    Dir() {
        // mkdtemp rewrites the XXXXXX in place, so both templates must be writable arrays, not
        // string literals.
        char shm[] = "/dev/shm/kemfuzzXXXXXX", tmp[] = "/tmp/kemfuzzXXXXXX";
        const char *made = mkdtemp(shm);
        if (made == nullptr) made = mkdtemp(tmp);
        if (made == nullptr) abort();
        path = made;
        // The builder's sort writes its work files to the current directory.
        if (chdir(made) != 0) abort();
    }
    // The error_code overload keeps remove_all from throwing while static objects are torn down at
    // exit; a directory that cannot be removed is left behind silently.
    ~Dir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Returns false so that a set-up step can report and fail in one statement, as in return
// Fail(error).
bool Fail(const std::string &what) {
    fprintf(stderr, "fuzz set-up: %s\n", what.c_str());
    return false;
}

// Pages through a list in every mode, then selects each line.
template <typename Req, typename List>
void RunList(List list, const Req &base, KEMFHDL *fh) {
    // Display mode 0 opens with 3 lines and mode 1 with 10. Mode -1 opens the list, and when it
    // does not succeed the rest of that pass is skipped.
    for (LONG disp : {0, 1}) {
        Req req = base;
        LISTDATA l;
        std::memset(&l, 0, sizeof l);
        l.nDispFlg = disp;
        l.iMaxLine = disp == 0 ? 3 : 10;
        l.nModeFlg = -1;
        if (list(&req, &l, fh) != 1) continue;
        // A fixed order of negative paging modes, some of them repeated so that the same step is
        // taken twice in a row.
        for (LONG mode : {-3, -3, -2, -5, -4, -4, -5}) {
            l.nModeFlg = mode;
            list(&req, &l, fh);
        }
        // iMaxLine is read again on every pass, so a list call that changes it also changes how
        // many lines are selected. Each selection starts from a fresh copy of req, while l carries
        // over from the calls before.
        for (LONG line = 0; line <= l.iMaxLine; ++line) {
            Req sel = req;
            l.nModeFlg = line;
            list(&sel, &l, fh);
        }
    }
}

// Clears the whole request, then copies at most sizeof szSrchBuf - 1 bytes, so the buffer always
// ends in a NUL; a longer word is cut.
template <typename Req>
void Put(Req &req, const std::string &word) {
    std::memset(&req, 0, sizeof req);
    std::memcpy(req.szSrchBuf, word.data(), std::min(word.size(), sizeof req.szSrchBuf - 1));
}

} // namespace

// The Set is a function-local static: it is built on the first call, and any failure aborts the
// process. It calls WorkDir() inside its constructor, so the Dir finishes constructing first and
// is destroyed after it. CloseKemdic therefore runs before the directory is removed.
KEMFHDL *FullSet() {
    struct Set {
        KEMFHDL fh;
        Set() {
            std::string dir = WorkDir() + "/set";
            std::filesystem::create_directories(dir);
            if (!WriteBaseSet(dir) || !WriteUserDic(dir + "/user.usr") ||
                !WritePackedDic(dir + "/pack.opt"))
                abort();
            std::memset(&fh, 0, sizeof fh);
            // The option names are file names relative to the directory passed to OpenKemdic, and
            // they are set before the open.
            std::strcpy(fh.szOpt1Name, "user.usr");
            std::strcpy(fh.szOpt3Name, "pack.opt");
            if (OpenKemdic(&fh, dir.c_str()) != 1) abort();
        }
        ~Set() { CloseKemdic(&fh); }
    };
    static Set set;
    return &set.fh;
}

void Check(bool ok, const char *what) {
    if (!ok) {
        fprintf(stderr, "oracle failed: %s\n", what);
        abort();
    }
}

const std::string &WorkDir() {
    static Dir dir;
    return dir.path;
}

// "a\nb\n" gives {"a","b"}, "a\n\nb" gives {"a","","b"}, and an empty text gives no lines. A final
// LF adds no empty line.
std::vector<std::string> SplitLines(const std::string &text) {
    std::vector<std::string> v;
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        v.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return v;
}

// A file that cannot be opened reads as an empty string: the failed stream's iterator equals the
// end iterator at once.
std::string ReadAll(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void WriteAll(const std::string &path, const std::string &data) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string Source(const char *name) {
    return ReadAll(std::string(KEM_FUZZ_SOURCES) + "/" + name);
}

// The kokugo/waei set, the DIC_KEMDIC05 areas and the kanwa files are each compiled and written in
// turn. The first failure returns false with that step's message.
bool WriteBaseSet(const std::string &dir) {
    std::string error;
    kemc::DicSet set;
    kemc::KokuWaReport kreport;
    if (!kemc::CompileKokuWa(Source("kokuwa.kks"), set, kreport, error) ||
        !kemc::WriteDicSet(dir, set, kemc::kCurrentStamp, error))
        return Fail(error);
    kemc::EiwaSource src = kemc::ParseEiwaSource(Source("eiwa.src"));
    kemc::AreaMap areas;
    kemc::EiwaCounts counts;
    if (!kemc::BuildEiwaAreas(src, areas, counts, error) ||
        !kemc::WriteDicFile(dir, DIC_KEMDIC05, areas, kemc::kCurrentStamp, error))
        return Fail(error);
    kemc::DicSet kanwa;
    kemc::KanwaReport wreport;
    if (!kemc::CompileKanwa(Source("kanwa.src"), kanwa, wreport, error) ||
        !kemc::WriteKanwaFiles(dir, kanwa, error))
        return Fail(error);
    return true;
}

// The same check, sort and make chain that the builder fuzzer tests. Its intermediate files stay
// in the work directory, and only the dictionary goes to path.
bool WriteUserDic(const std::string &path) {
    const std::string &w = WorkDir();
    WriteAll(w + "/user.txt", Source("user.txt"));
    if (TextCheck((w + "/user.txt").c_str(), "", (w + "/user.@@c").c_str(),
                  (w + "/user.err").c_str()) != 0 ||
        TextSort((w + "/user.@@c").c_str(), (w + "/user.@@s").c_str()) != 0 ||
        UserMake((w + "/user.@@s").c_str(), (w + "/a.@@s").c_str(), (w + "/b.@@s").c_str(),
                 (w + "/c.@@s").c_str(), path.c_str()) != 0)
        return Fail("user dictionary");
    return true;
}

bool WritePackedDic(const std::string &path) {
    kemc::OptReport report;
    std::string error;
    if (!kemc::CompileOption(Source("option.src"), path, report, error))
        return Fail(error);
    return true;
}

// The new length comes from 2 bytes and is taken modulo size + 64. For a 100-byte base with 0x0190
// (400), 400 % 164 = 72 cuts the file to 72 bytes. A result above the size pads with zeros, and a
// result of 0 empties it, which ends the edits.
std::string Damage(const std::string &base, Reader &r) {
    std::string s = base;
    uint32_t len = r.Be(2);
    // 0 keeps the length; otherwise a cut anywhere or a few bytes more.
    if (len != 0) s.resize(len % (base.size() + 64));
    while (r.n > 0 && !s.empty()) {
        // Each edit writes 1 to 16 bytes. It is clipped by the end of the input and by the end of
        // the string, never extending it.
        size_t at = r.Be(3) % s.size();
        std::string b = r.Bytes(r.Byte() % 16 + 1);
        for (size_t i = 0; i < b.size() && at + i < s.size(); ++i) s[at + i] = b[i];
    }
    return s;
}

std::string Word(Reader &r) {
    // The length byte is taken modulo 48, so a word has 0 to 47 bytes before it is cut at its
    // first NUL.
    std::string w = r.Bytes(r.Byte() % 48);
    size_t nul = w.find('\0');
    return nul == std::string::npos ? w : w.substr(0, nul);
}

void RunKokuWa(KEMFHDL *fh, const std::string &word) {
    for (LONG dic : {0, 1})
        for (LONG dir : {0, 1}) {
            JDATA jd;
            Put(jd, word);
            jd.nDicFlg = dic;
            jd.nDirectFlg = dir;
            // nEngSizeFlg follows the direction, so the two runs also cover both of its values.
            jd.nEngSizeFlg = dir;
            // The follow-up requests are skipped only when the search failed and left neither a
            // position nor a headword.
            if (SrchKokuWa(&jd, fh) < 0 && jd.lPresent == 0 && jd.szMBuf[0] == 0) continue;
            const JDATA found = jd;
            for (LONG mode : {2, 2, 1, 1}) {
                jd.nModeFlg = mode;
                SrchKokuWa(&jd, fh);
            }
            jd.nModeFlg = 3;
            // A mode 3 request follows, made with the other dictionary flag after the paging
            // steps.
            jd.nDicFlg = 1 - dic;
            SrchKokuWa(&jd, fh);
            // The list and the history replay both start from the state the first search left
            // behind, not from the paged one.
            RunList(ListKokuWa, found, fh);
            JDATA replay;
            std::memset(&replay, 0, sizeof replay);
            replay.nModeFlg = 5;
            std::memcpy(replay.aHistory, found.aHistory, sizeof replay.aHistory);
            SrchKokuWa(&replay, fh);
        }
}

void RunEiwa(KEMFHDL *fh, const std::string &word) {
    for (LONG dir : {0, 1}) {
        EDATA ed;
        Put(ed, word);
        ed.nDirectFlg = dir;
        // Unlike RunKokuWa, the follow-ups here run even when the first search fails, and
        // nEngSizeFlg is set opposite to the direction.
        ed.nEngSizeFlg = 1 - dir;
        SrchEiwa(&ed, fh);
        const EDATA found = ed;
        for (LONG mode : {2, 2, 1, 1}) {
            ed.nModeFlg = mode;
            SrchEiwa(&ed, fh);
        }
        RunList(ListEiwa, found, fh);
        EDATA replay;
        std::memset(&replay, 0, sizeof replay);
        replay.nModeFlg = 3;
        std::memcpy(replay.aHistory, found.aHistory, sizeof replay.aHistory);
        SrchEiwa(&replay, fh);
    }
}

void RunEijukugo(KEMFHDL *fh, const std::string &word) {
    for (LONG mode : {0, 1}) {
        EIDATA eid;
        Put(eid, word);
        eid.nModeFlg = mode;
        SrchEijukugo(&eid, fh);
        EIDATA replay;
        std::memset(&replay, 0, sizeof replay);
        replay.nModeFlg = 2;
        std::memcpy(replay.aHistory, eid.aHistory, sizeof replay.aHistory);
        SrchEijukugo(&replay, fh);
    }
}

void RunKanwa(KEMFHDL *fh, const std::string &word) {
    char busyu[601];
    // The return value of SetBusyu is ignored; busyu is only a 601-byte buffer for it to fill.
    SetBusyu(busyu, fh);
    for (LONG kind = 1; kind <= 8; ++kind) {
        KDATA kd;
        JOKEN jk;
        std::memset(&kd, 0, sizeof kd);
        std::memset(&jk, 0, sizeof jk);
        std::memcpy(jk.szBuf1, word.data(), std::min(word.size(), sizeof jk.szBuf1 - 1));
        jk.nJoken1 = kind;
        // Each condition kind 1 to 8 runs with the same word, and kinds whose search fails are
        // skipped.
        if (SrchKanwa(&kd, &jk, fh) < 0) continue;
        if (jk.iBusyuCnt > 0) {
            // Only the first two bytes of the result buffers are chosen, for the radical selection
            // and for aOyaji respectively.
            std::memcpy(jk.aSelBusyu, jk.szBusyuBuf, 2);
            kd.nModeFlg = 1;
            SrchKanwa(&kd, &jk, fh);
        }
        if (jk.iKanjiCnt > 0) {
            std::memcpy(kd.aOyaji, jk.szKanjiBuf, 2);
            kd.nModeFlg = 2;
            SrchKanwa(&kd, &jk, fh);
        }
        for (LONG mode : {4, 3, 5, 5}) {
            kd.nModeFlg = mode;
            SrchKanwa(&kd, &jk, fh);
        }
        KDATA replay;
        std::memset(&replay, 0, sizeof replay);
        replay.nModeFlg = 6;
        std::memcpy(replay.aHistory, kd.aHistory, sizeof replay.aHistory);
        // The replay reuses jk as the last request left it.
        SrchKanwa(&replay, &jk, fh);
    }
}

void RunOption(KEMFHDL *fh, LONG nNo, const std::string &word) {
    for (LONG dir : {0, 1}) {
        ODATA od;
        Put(od, word);
        od.nOptionNo = nNo;
        od.nDirectFlg = dir;
        od.nEngSizeFlg = dir;
        SrchOption(&od, fh);
        const ODATA found = od;
        for (LONG mode : {2, 2, 1, 1}) {
            od.nModeFlg = mode;
            SrchOption(&od, fh);
        }
        RunList(ListOption, found, fh);
        ODATA replay;
        std::memset(&replay, 0, sizeof replay);
        replay.nModeFlg = 3;
        // The replay request is zeroed, so the option slot must be set again for it.
        replay.nOptionNo = nNo;
        std::memcpy(replay.aHistory, found.aHistory, sizeof replay.aHistory);
        SrchOption(&replay, fh);
    }
}

} // namespace kemfuzz
