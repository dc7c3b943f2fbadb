// soundgen: synthesises the program's sound effects as WAV files.
//
//   soundgen OUTDIR [NAME...]   writes OUTDIR/NAME.wav for the named effects
//                               (all of them when no name is given)
//   soundgen --list             prints every effect's name and description
#include <cstdio>
#include <cstring>
#include <string>

#include "Effects.h"
#include "WavWriter.h"

int main(int argc, char** argv)
{
    using namespace soundgen;
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR [NAME...] | soundgen --list\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--list") == 0) {
        for (const Effect& e : Effects()) std::printf("%-10s %s\n", e.name.c_str(), e.description.c_str());
        return 0;
    }
    const std::string dir = argv[1];
    int failures = 0;
    auto wanted = [&](const std::string& name) {
        if (argc == 2) return true;
        for (int i = 2; i < argc; ++i)
            if (name == argv[i]) return true;
        return false;
    };
    for (int i = 2; i < argc; ++i) {
        bool known = false;
        for (const Effect& e : Effects()) known = known || e.name == argv[i];
        if (!known) {
            std::fprintf(stderr, "soundgen: no effect named '%s'\n", argv[i]);
            ++failures;
        }
    }
    for (const Effect& e : Effects()) {
        if (!wanted(e.name)) continue;
        const std::string path = dir + "/" + e.name + ".wav";
        if (!WriteWav(path, Render(e))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
