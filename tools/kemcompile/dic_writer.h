// Writing the fixed dictionary files: header, version stamp, area size table
// and masked areas, in the layout the engine opens.
#ifndef KEM_TOOLS_DIC_WRITER_H
#define KEM_TOOLS_DIC_WRITER_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kemtypes.h"

namespace kemc {

using Bytes = std::vector<uint8_t>;

// The areas of one file by area number. Areas the file has but the map lacks
// are written empty.
using AreaMap = std::map<LONG, Bytes>;

// The stamp written into new files.
inline constexpr char kCurrentStamp[] = "v.3.10    ";

// Builds the complete image of fixed file nFile (DIC_KEMDIC01 ...). The stamp
// is padded with blanks or cut to 10 bytes. Returns false (with a message)
// when an area is too large for the size table.
bool BuildDicImage(int nFile, const AreaMap &areas, const std::string &stamp,
                   Bytes &image, std::string &error);

// The image's header alone: everything before the first area.
bool BuildDicHeader(int nFile, const AreaMap &areas, const std::string &stamp,
                    Bytes &header, std::string &error);

// Writes the image to dir/<file name>, replacing any file of that name only
// once the new one is complete.
bool WriteDicFile(const std::string &dir, int nFile, const AreaMap &areas,
                  const std::string &stamp, std::string &error);

// Writes header and then the areas masked to path through a temporary file
// and a rename, a piece at a time: the file's image is never held whole.
bool WriteMaskedFile(const std::string &path, const Bytes &header,
                     const std::vector<const Bytes *> &areas, std::string &error);

// Appends area masked.
void PutMasked(Bytes &out, const Bytes &area);

// Writes bytes to path through a temporary file and a rename.
bool WriteFileAtomically(const std::string &path, const Bytes &data,
                         std::string &error);

// Big-endian helpers for area contents.
void PutBE16(Bytes &out, uint32_t v);
void PutBE24(Bytes &out, uint32_t v);

} // namespace kemc

#endif
