// Stepping a loaded entry from the command line, for the dictionaries whose
// requests share the previous and next modes.
#ifndef KEM_TOOLS_KEMLOOK_STEPS_H
#define KEM_TOOLS_KEMLOOK_STEPS_H

#include <cstdio>

#include "kemdll.h"
#include "look_args.h"

// Runs --next N, then --prev N, on rec: each step calls search(&rec, &fh)
// with the record's mode set and prints the entry; the first step that
// fails is explained and ends that direction.
template <typename Rec, typename Search, typename Print>
void RunSteps(Rec &rec, KEMFHDL &fh, const LookArgs &args, Search search, Print print,
              const char *(*explain)(LONG), FILE *out) {
    struct Direction { const char *option, *name; LONG mode; };
    static const Direction kDirections[] = {{"--next", "next", KEM_MODE_NEXT},
                                            {"--prev", "previous", KEM_MODE_PREV}};
    for (const Direction &d : kDirections) {
        for (long n = args.Number(d.option, 0); n > 0; --n) {
            rec.nModeFlg = d.mode;
            LONG s = search(&rec, &fh);
            if (s != KEM_OK) {
                std::fprintf(out, "%s: %s\n", d.name, explain(s));
                break;
            }
            print(rec, out);
        }
    }
}

#endif
