/*
 * Lays out each fixed dictionary file from its kDicFiles entry: a readable line padded to the
 * stamp offset, the stamp, a table of area sizes, and then the areas with every byte XORed with
 * KEM_DATA_MASK. BuildDicHeader produces everything before the first area. BuildDicImage appends
 * the masked areas to it in memory, while WriteDicFile streams them through WriteMaskedFile
 * instead. Areas are looked up in the AreaMap by number, and a missing one is written as empty.
 */
#include "dic_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "dic_layout.h"
#include "kemmask.h"
#include "safe_write.h"

namespace kemc {

namespace {

// Little-endian, low byte first, with each byte masked on its own.
void PutMaskedLE32(Bytes &out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(((v >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK));
}

const Bytes &AreaOf(const AreaMap &areas, LONG nArea) {
    // Static, so the returned reference stays valid after the call.
    static const Bytes kEmpty;
    auto it = areas.find(nArea);
    return it == areas.end() ? kEmpty : it->second;
}

} // namespace

void PutMasked(Bytes &out, const Bytes &area) {
    const size_t at = out.size();
    out.resize(at + area.size());
    for (size_t i = 0; i < area.size(); ++i)
        out[at + i] = static_cast<uint8_t>(area[i] ^ KEM_DATA_MASK);
}

void PutBE16(Bytes &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutBE24(Bytes &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

bool BuildDicHeader(int nFile, const AreaMap &areas, const std::string &stamp,
                    Bytes &header, std::string &error) {
    const DICFILELAYOUT &file = kDicFiles[nFile];
    header.clear();
    // Free header bytes: a line that tells a person what the file is.
    std::string intro = std::string("KEM ") + file.lpszName + " dictionary\n";
    // Cut or zero-padded to kStampOffset, so the stamp always starts at the same place.
    intro.resize(kStampOffset, '\0');
    header.insert(header.end(), intro.begin(), intro.end());
    std::string st = stamp;
    st.resize(kStampSize, ' ');
    // Files without a stamp get zeros in the stamp field.
    if (file.bStamped)
        header.insert(header.end(), st.begin(), st.end());
    else
        header.insert(header.end(), kStampSize, 0);

    // The size of the whole file, header included; anything past INT32_MAX is refused before any
    // size is written.
    uint64_t total = static_cast<uint64_t>(file.lFirstArea);
    for (int i = 0; i < file.iAreas; ++i)
        total += AreaOf(areas, file.aAreas[i]).size();
    if (total > INT32_MAX) {
        error = std::string(file.lpszName) + ": areas exceed 2 GiB";
        return false;
    }

    if (file.iSizes == 0) {
        // Meaning files have no size table; the four bytes before the area
        // are free and hold its size for people inspecting the file.
        PutMaskedLE32(header, static_cast<uint32_t>(AreaOf(areas, file.aAreas[0]).size()));
    } else {
        // One masked 4-byte size per table entry, taken from the file's first iSizes areas in
        // layout order.
        for (int i = 0; i < file.iSizes; ++i)
            PutMaskedLE32(header, static_cast<uint32_t>(AreaOf(areas, file.aAreas[i]).size()));
    }
    // Catches a layout whose table does not exactly fill the bytes before lFirstArea.
    if (header.size() != static_cast<size_t>(file.lFirstArea)) {
        error = "internal: header size mismatch";
        return false;
    }
    return true;
}

bool BuildDicImage(int nFile, const AreaMap &areas, const std::string &stamp,
                   Bytes &image, std::string &error) {
    if (!BuildDicHeader(nFile, areas, stamp, image, error))
        return false;
    const DICFILELAYOUT &file = kDicFiles[nFile];
    for (int i = 0; i < file.iAreas; ++i)
        PutMasked(image, AreaOf(areas, file.aAreas[i]));
    return true;
}

bool WriteFileAtomically(const std::string &path, const Bytes &data,
                         std::string &error) {
    if (!SafeWriteFile(path.c_str(), data.data(), data.size())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteMaskedFile(const std::string &path, const Bytes &header,
                     const std::vector<const Bytes *> &areas, std::string &error) {
    SAFEFILE *out = SafeOpen(path.c_str());
    if (out == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    std::FILE *f = SafeStream(out);
    bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    // A 64 KiB buffer on the stack: each piece is masked and written in turn, so no masked copy of
    // an area is ever held.
    uint8_t piece[65536];
    for (size_t i = 0; ok && i < areas.size(); ++i) {
        const Bytes &area = *areas[i];
        for (size_t at = 0; ok && at < area.size(); at += sizeof piece) {
            const size_t n = std::min(sizeof piece, area.size() - at);
            for (size_t k = 0; k < n; ++k)
                piece[k] = static_cast<uint8_t>(area[at + k] ^ KEM_DATA_MASK);
            ok = std::fwrite(piece, 1, n, f) == n;
        }
    }
    // A failed write discards the temporary file. The || then stops before SafeCommit, so commit
    // never runs after an abort.
    if (!ok)
        SafeAbort(out);
    if (!ok || !SafeCommit(out)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteDicFile(const std::string &dir, int nFile, const AreaMap &areas,
                  const std::string &stamp, std::string &error) {
    Bytes header;
    if (!BuildDicHeader(nFile, areas, stamp, header, error))
        return false;
    std::string path = dir;
    // A slash is added only when missing; an empty dir gives the bare file name.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += kDicFiles[nFile].lpszName;
    const DICFILELAYOUT &file = kDicFiles[nFile];
    std::vector<const Bytes *> mine;
    for (int i = 0; i < file.iAreas; ++i)
        mine.push_back(&AreaOf(areas, file.aAreas[i]));
    return WriteMaskedFile(path, header, mine, error);
}

} // namespace kemc
