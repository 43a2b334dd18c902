/*
 * Turns a folder of PNGs into one atlas picture with a list of placed regions. buildAtlas walks
 * the folder, collecting picture paths and atlas.json settings, then loads the pictures, has
 * layoutRegions place them and copies each into the final image. The order is forced: sizes are
 * known only after loading, and the atlas size only after packing. Regions, pictures and cells are
 * matched by index throughout, so none of these lists may be reordered alone.
 */
#include "tools/atlas/atlas_build.h"

#include <algorithm>
#include <filesystem>

#include "tools/atlas/atlas_config.h"
#include "tools/atlas/packer.h"

namespace fh::atlas {

namespace fs = std::filesystem;

namespace {

// Space each picture takes before and after itself along an axis.
int leadMargin(const AtlasOptions& o) {
    // With extrude 1 and padding 2 the picture starts 2 pixels into its cell and the cell is 4
    // larger than the picture. With an odd padding of 3 the lead is still 2 and the spare pixel
    // falls on the far side, since cellExtra adds 5.
    return o.extrude + o.padding / 2;
}
int cellExtra(const AtlasOptions& o) {
    return 2 * o.extrude + o.padding;
}

// Copies the picture in and repeats its edge pixels `extrude` times around it.
void blitExtruded(Image& dst, const Image& src, int x0, int y0, int extrude) {
    // Coordinates outside the picture are clamped to its nearest edge pixel, so corners repeat the
    // corner pixel. The picture must not be empty, which layoutRegions has checked, and the cell
    // margins must hold the border, because Image::at does no bounds check.
    for (int y = -extrude; y < src.height + extrude; ++y) {
        int sy = std::clamp(y, 0, src.height - 1);
        for (int x = -extrude; x < src.width + extrude; ++x) {
            int sx = std::clamp(x, 0, src.width - 1);
            dst.at(x0 + x, y0 + y) = src.at(sx, sy);
        }
    }
}

std::string regionName(const fs::path& rel) {
    std::string s = rel.generic_string();
    // Cuts four characters blindly, so callers pass only paths that end in ".png".
    return s.substr(0, s.size() - 4);  // without ".png"
}

bool chosen(const AtlasOptions& opt, const std::string& name) {
    if (opt.only.empty()) return true;
    return std::any_of(opt.only.begin(), opt.only.end(), [&](const std::string& o) {
        // The slash test keeps "bg" from taking "bg2/far" while it still takes "bg/far".
        return name == o || (name.size() > o.size() && name.compare(0, o.size(), o) == 0 &&
                             name[o.size()] == '/');
    });
}

}  // namespace

bool layoutRegions(std::vector<Region>& regions, const AtlasOptions& opt, int& width, int& height,
                   std::string& error) {
    std::vector<PackRect> cells;
    cells.reserve(regions.size());
    for (auto& r : regions) {
        PackRect c{r.w + cellExtra(opt), r.h + cellExtra(opt)};
        // Tested one by one before packing so that the message can name the file. The margins
        // count too: with the default options the largest side that fits is 4092.
        if (r.w <= 0 || r.h <= 0 || c.w > opt.maxSize || c.h > opt.maxSize) {
            error = r.source + ": " + std::to_string(r.w) + "x" + std::to_string(r.h) +
                    " pixels does not fit in a " + std::to_string(opt.maxSize) + "x" +
                    std::to_string(opt.maxSize) + " atlas";
            return false;
        }
        cells.push_back(c);
    }
    auto size = packRects(cells, opt.maxSize);
    if (!size) {
        error = std::to_string(regions.size()) + " pictures do not fit together in a " +
                std::to_string(opt.maxSize) + "x" + std::to_string(opt.maxSize) +
                " atlas: split the folder";
        return false;
    }
    // The packer places whole cells; the lead margin moves from the cell's corner to the picture's
    // own.
    for (size_t i = 0; i < regions.size(); ++i) {
        regions[i].x = cells[i].x + leadMargin(opt);
        regions[i].y = cells[i].y + leadMargin(opt);
    }
    width = size->width;
    height = size->height;
    return true;
}

bool buildAtlas(const std::string& sourceDir, const AtlasOptions& opt, Atlas& out,
                std::string& error) {
    out = {};
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) {
        error = sourceDir + ": no such folder";
        return false;
    }
    std::vector<fs::path> pngs;
    ConfigTree configs;
    // Folders are listed as inputs as well as files, so that adding or removing a picture can
    // trigger a rebuild.
    out.inputs.push_back(fs::absolute(sourceDir).lexically_normal().string());
    for (auto it = fs::recursive_directory_iterator(sourceDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_directory()) {
            out.inputs.push_back(fs::absolute(p).lexically_normal().string());
        } else if (p.filename() == "atlas.json") {
            FolderConfig cfg;
            // Read whatever opt.only says, so a bad atlas.json fails the build even in a folder
            // with no chosen picture.
            if (!readFolderConfig(p.string(), cfg, error)) return false;
            std::string folder = fs::relative(p.parent_path(), sourceDir).generic_string();
            // The root folder comes out as "." but ConfigTree knows it as "".
            configs.add(folder == "." ? "" : folder, std::move(cfg));
            out.inputs.push_back(fs::absolute(p).lexically_normal().string());
        } else if (p.extension() == ".png" && chosen(opt, regionName(fs::relative(p, sourceDir)))) {
            pngs.push_back(p);
        }
    }
    // A listing error ends the loop early, so it must be checked here or a partial list would pass
    // for the whole folder.
    if (ec) {
        error = sourceDir + ": cannot list the folder: " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting keeps the regions and their packing the same from
    // run to run.
    std::sort(pngs.begin(), pngs.end());
    if (pngs.empty() && !opt.only.empty()) {
        error = sourceDir + ": no picture of the ones asked for (--only)";
        return false;
    }

    std::vector<Image> pictures(pngs.size());
    out.regions.resize(pngs.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
        if (!loadPng(pngs[i].string(), pictures[i], error)) return false;
        Region& r = out.regions[i];
        r.name = regionName(fs::relative(pngs[i], sourceDir));
        r.source = pngs[i].string();
        r.w = pictures[i].width;
        r.h = pictures[i].height;
        r.pixelsPerUnit = opt.pixelsPerUnit;
        // The values passed in are the defaults, which the configs may overwrite.
        configs.apply(r.name, r.pixelsPerUnit, r.pivotX, r.pivotY);
        out.inputs.push_back(fs::absolute(pngs[i]).lexically_normal().string());
    }
    int w = 1, h = 1;
    if (!layoutRegions(out.regions, opt, w, h, error)) return false;
    // New pixels are fully transparent, and the padding stays that way.
    out.image = Image(w, h);
    for (size_t i = 0; i < pictures.size(); ++i)
        blitExtruded(out.image, pictures[i], out.regions[i].x, out.regions[i].y, opt.extrude);
    return true;
}

}  // namespace fh::atlas
