// fh-art: renders art sources to PNG frames, or a contact sheet to look at them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/art/png.h"
#include "tools/art/render.h"
#include "tools/art/sheet.h"
#include "tools/art/source.h"

namespace {

namespace fs = std::filesystem;
using namespace fh::art;

int usage() {
    std::fputs(
        "usage: fh-art [--depfile FILE] [--stamp FILE] SOURCE.art OUTDIR\n"
        "       fh-art --sheet OUT.png [--zoom N] [--clips A,B] SOURCE.art...\n"
        "       fh-art --check SOURCE.art...\n",
        stderr);
    // Exit code 2 marks a wrong command line; main returns 1 for errors while working.
    return 2;
}

// In a make rule a bare space would split the path in two and a '#' would start a comment.
std::string depEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        out += c;
    }
    return out;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5g", v);
    return text;
}

// Clip timing for the game's animation files.
std::string clipsJson(const Model& model) {
    std::string out = "{\n  \"name\": \"" + model.name + "\",\n  \"clips\": {";
    bool first = true;
    for (const Clip& c : model.clips) {
        // A still clip is written with 0 frames, whatever its own count says.
        out += std::string(first ? "" : ",") + "\n    \"" + c.name +
               "\": {\"frames\": " + std::to_string(c.still ? 0 : c.frames) +
               ", \"fps\": " + number(c.fps) + ", \"loop\": " + (c.loop ? "true" : "false") + "}";
        first = false;
    }
    return out + "\n  }\n}\n";
}

// The packer's settings for a sprite's folder: the pivot of every picture
// (0,0 bottom-left .. 1,1 top-right) at the art's origin.
std::string pivotEntry(Vec2 origin, int w, int h) {
    // The origin's y counts down from the top while the pivot counts up from the bottom, hence the
    // flip: origin (32, 48) in a 64x64 picture gives 0.5, 0.25.
    return "{\"pivot\": [" + number(origin.x / w) + ", " + number((h - origin.y) / h) + "]}";
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(path.string() + ": cannot write");
}

int render(const std::string& source, const fs::path& outDir, const std::string& depfile,
           const std::string& stamp) {
    // Parsing comes before anything is deleted, so a source with an error leaves the earlier
    // pictures in place.
    const Model model = parseFile(source);
    // Start clean so frames of a shortened clip do not linger in the atlas.
    fs::remove_all(outDir / model.name);
    fs::remove(outDir / (model.name + ".png"));
    std::string sprites;
    for (const FrameJob& job : frameJobs(model)) {
        const fs::path path = outDir / (job.name + ".png");
        fs::create_directories(path.parent_path());
        // Image and origin travel together, because trimming shifts the origin within the smaller
        // picture and the pivot below must follow it.
        Trimmed t{renderFrame(model, job.clip, job.frame), canvasOf(model, job.clip).origin};
        if (model.trim) t = trimmed(t.image, t.origin, 1);
        writePng(path.string(), t.image);
        if (!model.clips.empty()) {
            // Relies on the job names of a model with clips starting with the model's name and a
            // slash: "hero/run/3" becomes "run/3".
            const std::string local = job.name.substr(model.name.size() + 1);  // "run/3"
            sprites += std::string(sprites.empty() ? "" : ",") + "\n    \"" + local +
                       "\": " + pivotEntry(t.origin, t.image.width(), t.image.height());
        }
    }
    if (!model.clips.empty()) {
        writeText(outDir / (model.name + ".json"), clipsJson(model));
        writeText(outDir / model.name / "atlas.json",
                  "{\n  \"pixelsPerUnit\": 100,\n  \"sprites\": {" + sprites + "\n  }\n}\n");
    }
    // Written after all pictures and JSON, so a run that fails earlier does not renew the stamp.
    if (!stamp.empty()) writeText(stamp, model.name + "\n");
    if (!depfile.empty()) {
        // The rule's target is the stamp when there is one, otherwise the output folder. Its
        // prerequisites are all files the parser read, so a change to an included file also
        // triggers a new render.
        std::string deps =
            depEscape(fs::absolute(stamp.empty() ? outDir : fs::path(stamp)).string()) + ":";
        for (const std::string& f : model.files) deps += " " + depEscape(fs::absolute(f).string());
        writeText(depfile, deps + "\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.empty()) return usage();
        if (args[0] == "--check") {
            // A bad source throws, which ends the check at the first error with exit code 1.
            for (std::size_t i = 1; i < args.size(); ++i) parseFile(args[i]);
            return args.size() > 1 ? 0 : usage();
        }
        if (args[0] == "--sheet") {
            if (args.size() < 3) return usage();
            const std::string out = args[1];
            int zoom = 1;
            std::string only;
            std::size_t i = 2;
            // Options must come before the sources; the i + 1 test makes sure each has a value to
            // read.
            while (i + 1 < args.size() && (args[i] == "--zoom" || args[i] == "--clips")) {
                if (args[i] == "--zoom") {
                    // Text that is no number reads as 0 and so becomes 1; 20 becomes 8.
                    zoom = std::max(1, std::min(8, std::atoi(args[i + 1].c_str())));
                } else {
                    // Commas at both ends let a search match whole names only: ",run,idle,"
                    // contains ",run," but not ",ru,".
                    only = "," + args[i + 1] + ",";
                }
                i += 2;
            }
            // The views point at the models, so each model has its own allocation that stays put
            // while the vector grows.
            std::vector<std::unique_ptr<Model>> models;
            std::vector<const Model*> views;
            for (; i < args.size(); ++i) {
                models.push_back(std::make_unique<Model>(parseFile(args[i])));
                if (!only.empty()) {
                    std::erase_if(models.back()->clips, [&](const Clip& c) {
                        return only.find("," + c.name + ",") == std::string::npos;
                    });
                }
                views.push_back(models.back().get());
            }
            writePng(out, contactSheet(views, zoom));
            return 0;
        }
        std::string depfile, stamp;
        std::vector<std::string> rest;
        for (std::size_t i = 0; i < args.size(); ++i) {
            // A flag in last place has no value and counts as a plain argument, which normally
            // makes the count wrong and prints the usage.
            if ((args[i] == "--depfile" || args[i] == "--stamp") && i + 1 < args.size()) {
                (args[i] == "--depfile" ? depfile : stamp) = args[i + 1];
                ++i;
            } else {
                rest.push_back(args[i]);
            }
        }
        if (rest.size() != 2) return usage();
        return render(rest[0], rest[1], depfile, stamp);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
