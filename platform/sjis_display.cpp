// Shift-JIS text as it is shown: the system's own characters (user-defined
// codes and the no-character pair 0xFF 0xFF) through the shared table, the
// rest as SjisToQString decodes it.
#include "kpcode.h"
#include "textmap.h"

QString SjisToDisplayQString(std::string_view sjis) {
    sjis = sjis.substr(0, std::min(sjis.size(), sjis.find('\0')));
    QString out;
    size_t run = 0;  // start of the ordinary text not yet converted
    for (size_t i = 0; i < sjis.size();) {
        unsigned char c = static_cast<unsigned char>(sjis[i]);
        unsigned code = 0;
        if (i + 1 < sjis.size() && (IsSjisLead(c) || c == 0xFF))
            code = (c << 8) | static_cast<unsigned char>(sjis[i + 1]);
        const char *shown = code ? GaijiToUtf8(code) : nullptr;
        if (!shown) {
            i += code && c != 0xFF ? 2 : 1;
            continue;
        }
        out += SjisToQString(sjis.substr(run, i - run));
        out += QString::fromUtf8(shown);
        i += 2;
        run = i;
    }
    out += SjisToQString(sjis.substr(run));
    return out;
}
