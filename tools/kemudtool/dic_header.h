// The test that a file holds a usable user dictionary, made before the
// builder is asked to convert or merge it (the builder itself reads any
// file it is given).
#ifndef KEM_KEMUDTOOL_DIC_HEADER_H
#define KEM_KEMUDTOOL_DIC_HEADER_H

#include <string>

// true for a user dictionary header: the dictionary mark, FF FF, 01 01 00
// and a record count that is not 0.
bool IsUserDictionary(const std::string &sPath);
// true when the name ends in ".usr", in either case.
bool HasUsrExtension(const std::string &sPath);

#endif
