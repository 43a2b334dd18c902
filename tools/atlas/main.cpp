// fh-atlas: packs a folder of PNGs into one atlas picture and its JSON
// index, and draws placeholder sprites from a text list.
//
//   fh-atlas pack SOURCE_DIR OUT.png OUT.json [--depfile FILE] [--only NAME]...
//   fh-atlas shapes LIST.txt OUT_DIR
#include <cstdio>
#include <string>
#include <vector>

#include "tools/atlas/atlas_build.h"
#include "tools/atlas/shapes.h"

namespace {

int usage() {
    std::fputs(
        "usage:\n"
        "  fh-atlas pack SOURCE_DIR OUT.png OUT.json [--depfile FILE] [--only NAME]...\n"
        "  fh-atlas shapes LIST.txt OUT_DIR\n",
        stderr);
    return 2;
}

int fail(const std::string& error) {
    std::fprintf(stderr, "fh-atlas: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (args.size() == 3 && args[0] == "shapes") {
        if (!fh::atlas::drawShapeFile(args[1], args[2], error)) return fail(error);
        return 0;
    }
    if (args.empty() || args[0] != "pack") return usage();
    std::string depfile;
    fh::atlas::AtlasOptions opt;
    std::vector<std::string> pos;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--depfile" && i + 1 < args.size())
            depfile = args[++i];
        else if (args[i] == "--only" && i + 1 < args.size())
            opt.only.push_back(args[++i]);
        else
            pos.push_back(args[i]);
    }
    if (pos.size() != 3) return usage();
    fh::atlas::Atlas atlas;
    if (!fh::atlas::buildAtlas(pos[0], opt, atlas, error)) return fail(error);
    if (!fh::atlas::writeAtlas(atlas, pos[1], pos[2], error)) return fail(error);
    if (!depfile.empty() && !fh::atlas::writeDepfile(depfile, pos[1], atlas.inputs, error))
        return fail(error);
    return 0;
}
