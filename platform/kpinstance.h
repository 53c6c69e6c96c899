// What the single-instance lock and the instance channel share: the key a
// program's title gives its files in the user's runtime directory.
#ifndef KEM_PLATFORM_KPINSTANCE_H
#define KEM_PLATFORM_KPINSTANCE_H

#include <string>

namespace kp {
// "kem-<uid>-<hash of the title>": the title is Shift-JIS, the hash keeps
// the file names plain.
std::string InstanceKey(const char *title);
// $XDG_RUNTIME_DIR, else the system's temporary folder.
std::string RuntimeDir();
}  // namespace kp

#endif
