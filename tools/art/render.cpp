/*
 * Paints a posed model into an image and lists the frames a model yields. renderFrame samples the
 * pose, sorts the parts by depth and sends each placement of each visible shape to drawShape,
 * which builds masks and composites them in layers straight into the image. Tint and overall alpha
 * are applied once at the end, to the finished picture. frameJobs supplies the clip and frame
 * arguments for renderFrame, and trimmed crops an image while keeping track of its origin.
 */
#include "tools/art/render.h"

#include <algorithm>
#include <numeric>

#include "tools/art/pose.h"
#include "tools/art/shapes.h"
#include "tools/art/source.h"

namespace fh::art {

namespace {

std::vector<Contour> moved(const std::vector<Contour>& contours, Vec2 by) {
    std::vector<Contour> out = contours;
    for (Contour& c : out) {
        for (Vec2& p : c) p = p + by;
    }
    return out;
}

Paint solid(Color c) {
    return Paint{c, c, false, {}, {}};
}

// Paints the part of a shape that a shifted copy of itself leaves uncovered. With offset (2, 3)
// the copy moves 2 pixels right and 3 up, so the tone shows along the left and bottom edges.
void drawTone(Image& img, const Model& model, const Shape& s, const Tone& tone, bool dark,
              const Mask& fill, const std::vector<Contour>& contours, const Paint& base) {
    if (!tone.on) return;
    // Tones are lit in canvas space: the offset is in pixels, y up.
    const Vec2 by{tone.offset.x, -tone.offset.y};
    // Built from the unmoved contours with the same padding as the caller's fill, so both windows
    // match; whatever the copy covers outside them could not affect the result.
    Mask other = Mask::around(img.width(), img.height(), contours, 2);
    other.fill(moved(contours, by));
    Mask region = fill;
    region.subtract(other);
    Color c;
    if (tone.color) {
        c = resolveColor(model, *tone.color);
    } else {
        // A gradient shape derives its tone from the first colour alone. The dark flag matters
        // just here, as an explicit tone colour overrides it.
        const Color from = base.c0;
        c = dark ? shadeOf(from, tone.amount) : lightOf(from, tone.amount);
    }
    composite(img, region, solid(c), s.alpha);
}

void drawShape(Image& img, const Model& model, const Shape& s, const Affine& toPixels) {
    const Outline geo = shapeOutline(s, toPixels);
    // Widths are given in shape units; the mean scale turns them into pixels. Note that s.fill is
    // dereferenced without a test, so a shape must have one.
    const double k = toPixels.meanScale();
    Paint paint = solid(resolveColor(model, *s.fill));
    if (s.gradient) {
        paint.gradient = true;
        paint.c1 = resolveColor(model, s.gradTo);
        paint.g0 = toPixels.apply(s.g0);
        paint.g1 = toPixels.apply(s.g1);
    }
    const double outlineW = s.outline ? s.outlineWidth * k : 0;
    if (geo.stroked) {
        const double w = s.width * k;
        // The outline of a line is a wider stroke laid underneath. With w = 4 and outlineW = 1 it
        // is 6 wide, and the line on top leaves 1 pixel showing on either side.
        if (outlineW > 0) {
            Mask edge = Mask::around(img.width(), img.height(), geo.contours, w / 2 + outlineW + 2);
            edge.stroke(geo.contours, w + 2 * outlineW, false);
            composite(img, edge, solid(resolveColor(model, *s.outline)), s.alpha);
        }
        Mask line = Mask::around(img.width(), img.height(), geo.contours, w / 2 + 2);
        line.stroke(geo.contours, w, false);
        composite(img, line, paint, s.alpha);
        // Stroked shapes stop here and get no shade or light.
        return;
    }
    Mask fill = Mask::around(img.width(), img.height(), geo.contours, 2);
    fill.fill(geo.contours);
    composite(img, fill, paint, s.alpha);
    drawTone(img, model, s, s.shade, true, fill, geo.contours, paint);
    drawTone(img, model, s, s.light, false, fill, geo.contours, paint);
    // This outline is centred on the contour and drawn last, so its inner half covers the edge of
    // the fill and the tones.
    if (outlineW > 0) {
        Mask edge = Mask::around(img.width(), img.height(), geo.contours, outlineW / 2 + 2);
        edge.stroke(geo.contours, outlineW, true);
        composite(img, edge, solid(resolveColor(model, *s.outline)), s.alpha);
    }
}

// Every placement of a shape: repeats in one or two directions, then the mirror image.
std::vector<Affine> placements(const Shape& s) {
    std::vector<Affine> out{Affine{}};
    for (const Shape::Repeat& r : s.repeats) {
        std::vector<Affine> grown;
        // Each repeat multiplies the list so far: counts 3 and 2 give 6 placements, and mirroring
        // makes 12. A count of zero or less empties the list, and the shape is not drawn.
        for (const Affine& a : out) {
            for (int i = 0; i < r.count; ++i) {
                grown.push_back(Affine::translate(r.step.x * i, r.step.y * i) * a);
            }
        }
        out = std::move(grown);
    }
    if (s.mirror) {
        // The size is taken first because the loop appends to the same vector. The flip is applied
        // after the repeat steps, so the whole row is mirrored across x = 0 of the part's space.
        const std::size_t n = out.size();
        for (std::size_t i = 0; i < n; ++i) out.push_back(Affine::scale(-1, 1) * out[i]);
    }
    return out;
}

void postEffects(Image& img, double alpha, const std::optional<Color>& tint, double amount) {
    if (alpha >= 1 && (!tint || amount <= 0)) return;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            Color& p = img.at(x, y);
            if (tint && amount > 0) {
                const auto t = static_cast<float>(amount);
                // Pixels are premultiplied, so the tint is scaled by the pixel's alpha before
                // blending; transparent pixels stay transparent and alpha is unchanged.
                p.r += (tint->r * p.a - p.r) * t;
                p.g += (tint->g * p.a - p.g) * t;
                p.b += (tint->b * p.a - p.b) * t;
            }
            const auto a = static_cast<float>(alpha);
            // All four channels are scaled together to keep the pixel premultiplied.
            p = {p.r * a, p.g * a, p.b * a, p.a * a};
        }
    }
}

}  // namespace

// The reference points into the clip or the model, so it must not outlive them.
const Canvas& canvasOf(const Model& model, const Clip* clip) {
    return clip && clip->canvas ? *clip->canvas : model.canvas;
}

Image renderFrame(const Model& model, const Clip* clip, int frame) {
    const Canvas& canvas = canvasOf(model, clip);
    Image img(canvas.width, canvas.height);
    const FramePose pose = samplePose(model, clip, frame);
    const std::vector<Affine> bones = boneTransforms(model, pose.bones);
    const double k = model.scale * (clip ? clip->scale : 1);
    // Scales art units and flips y: with k = 2 and origin (50, 80), art point (10, 20) lands on
    // pixel (70, 40).
    const Affine toCanvas{k, 0, 0, -k, canvas.origin.x, canvas.origin.y};
    // A wrapping backdrop draws everything once more a canvas width to either side.
    std::vector<Affine> copies{Affine{}};
    if (model.wrap) {
        copies.push_back(Affine::translate(-canvas.width, 0));
        copies.push_back(Affine::translate(canvas.width, 0));
    }

    std::vector<std::size_t> order(model.parts.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable so that parts with equal z keep the model's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pose.z[a] < pose.z[b]; });
    for (std::size_t i : order) {
        if (!pose.shown[i]) continue;
        const Part& part = model.parts[i];
        // Copies are drawn inside the part loop, so depth order also holds across the seam.
        for (const Affine& copy : copies) {
            // Read from right to left: part space, then bone, art space and canvas, and last the
            // wrap shift.
            const Affine partToPixels = copy * toCanvas * bones[part.bone] * part.local;
            for (const Shape& s : part.shapes) {
                for (const Affine& place : placements(s)) {
                    drawShape(img, model, s, partToPixels * place);
                }
            }
        }
    }
    std::optional<Color> tint;
    if (pose.tint) tint = resolveColor(model, *pose.tint);
    postEffects(img, pose.alpha, tint, pose.tintAmount);
    return img;
}

Trimmed trimmed(const Image& image, Vec2 origin, int margin) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha under 1/512 rounds to 0 in eight bits (255/512 is about 0.498), so such pixels
            // count as unpainted.
            if (image.at(x, y).a < 1.f / 512) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {Image(1, 1), {0, 0}};
    x0 = std::max(0, x0 - margin);
    y0 = std::max(0, y0 - margin);
    x1 = std::min(image.width() - 1, x1 + margin);
    y1 = std::min(image.height() - 1, y1 + margin);
    // The origin shifts with the crop: (50, 80) with a corner at (40, 30) becomes (10, 50). It can
    // fall outside the cropped image.
    Trimmed out{Image(x1 - x0 + 1, y1 - y0 + 1), {origin.x - x0, origin.y - y0}};
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) out.image.at(x - x0, y - y0) = image.at(x, y);
    }
    return out;
}

// Jobs hold pointers into model.clips, so the model must outlive them and its clip list must not
// change meanwhile.
std::vector<FrameJob> frameJobs(const Model& model) {
    std::vector<FrameJob> jobs;
    if (model.clips.empty()) {
        jobs.push_back({model.name, nullptr, 0});
        return jobs;
    }
    for (const Clip& clip : model.clips) {
        // A still yields one job at frame 0, whatever its frame count says.
        if (clip.still) {
            jobs.push_back({model.name + "/" + clip.name, &clip, 0});
            continue;
        }
        // A flat clip leaves its own name out: "model/0" instead of "model/clip/0".
        const std::string prefix = model.name + "/" + (clip.flat ? "" : clip.name + "/");
        for (int f = 0; f < clip.frames; ++f) {
            jobs.push_back({prefix + std::to_string(f), &clip, f});
        }
    }
    return jobs;
}

}  // namespace fh::art
