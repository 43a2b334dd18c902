// The world pass: parallax layers, tile maps and sprites through the main
// camera, in sortingOrder then scene order.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/drawables.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/render/view.h"
#include "platform/tilemap/tile_map.h"

namespace fh {

namespace {

// Tells drawWorld which concrete type to cast an item back to, so it has to match the pointer
// stored beside it.
enum Kind : uint8_t { kSprite, kTiles, kParallax };

// A cell index along one axis, kept in int range however far the view is.
int cellAt(float v) {
    // Clamped before the cast, since converting a float outside int's range is undefined. The -1
    // stands for anything before the first cell: with maxX left of the map, c1 becomes -1 and the
    // column loop runs zero times.
    return static_cast<int>(std::clamp(std::floor(v), -1.0f, 1e9f));
}

// Corners TL, TR, BR, BL of a local box through a map to the screen.
void boxCorners(const Affine& m, float x0, float y0, float x1, float y1, SDL_FPoint out[4]) {
    // Local y points up, so y1 is the top edge.
    const Vec2 p[4] = {m.apply(x0, y1), m.apply(x1, y1), m.apply(x1, y0), m.apply(x0, y0)};
    for (int i = 0; i < 4; ++i) out[i] = {p[i].x, p[i].y};
}

void drawSprite(const SpriteRenderer& s, const Affine& toScreen, Painter& p) {
    if (s.sprite.empty()) return;
    const AtlasRegion* r = p.region(s.sprite);
    float w = s.size.x, h = s.size.y;
    float px = 0.5f, py = 0.5f;
    if (r) {
        float ppu = r->pixelsPerUnit > 0 ? r->pixelsPerUnit : 100;
        float nw = r->w / ppu, nh = r->h / ppu;
        // A zero size takes the region's own, and a single zero side follows its aspect ratio: a
        // 200x100 region at 100 pixels per unit is 2x1 units, so size (0, 3) draws 6 wide.
        if (w == 0 && h == 0) {
            w = nw;
            h = nh;
        } else if (w == 0) {
            w = h * nw / nh;
        } else if (h == 0) {
            h = w * nh / nw;
        }
        px = r->pivotX;
        py = r->pivotY;
    } else if (w == 0 || h == 0) {
        // With no region there is no ratio to fill in a zero side from, so the marker becomes a
        // unit square.
        w = h = 1;
    }
    // Mirrored about the pivot, so the object's position stays put.
    if (s.flipX) px = 1 - px;
    // The object's origin lies at the pivot: with w = 2 and px = 0.25 the box runs from -0.5 to
    // 1.5, and mirrored from -1.5 to 0.5.
    Affine m = worldTransform(s.object()).then(toScreen);
    SDL_FPoint pos[4];
    boxCorners(m, -px * w, -py * h, (1 - px) * w, (1 - py) * h, pos);
    if (!p.visible(pos)) return;
    if (r)
        p.picture(*r, pos, toSdl(s.color), {s.flipX, false, false});
    else
        p.missing(pos);
}

void drawParallax(const ParallaxLayer& layer, const View& view, Painter& p) {
    if (layer.sprite.empty() || layer.height <= 0) return;
    const AtlasRegion* r = p.region(layer.sprite);
    float h = layer.height, w = r ? h * r->w / r->h : h;
    Vec3 o = layer.object().position();
    Vec2 cam = view.centre();
    // Factor 1 leaves the layer fixed in the world, 0 makes it travel with the camera. With o.x =
    // 2, camera x = 10 and factor 0.25, cx is 9.5.
    float cx = o.x + cam.x * (1 - layer.factor), cy = o.y + cam.y * (1 - layer.factor);
    WorldBox seen = view.visible();
    if (cy + h / 2 < seen.minY || cy - h / 2 > seen.maxY) return;
    Affine toScreen = view.worldToScreen();
    // Copy 0 is centred on cx and the picture repeats sideways only. For w = 4, cx = 0 and a view
    // from -5 to 5, first is -1 and last is 1, covering -6 to 6.
    long first = std::lround(std::floor((seen.minX - (cx - w / 2)) / w));
    long last = std::lround(std::floor((seen.maxX - (cx - w / 2)) / w));
    for (long k = first; k <= last; ++k) {
        float x0 = cx - w / 2 + k * w;
        SDL_FPoint pos[4];
        boxCorners(toScreen, x0, cy - h / 2, x0 + w, cy + h / 2, pos);
        if (r)
            p.picture(*r, pos, {255, 255, 255, 255});
        else
            p.missing(pos);
    }
}

void drawTiles(const TileMap& tm, const PreparedMap& pm, const View& view, Painter& p) {
    const TiledMap& map = pm.map;
    float ts = tm.tileSize;
    // Also guards the divisions by ts below.
    if (ts <= 0 || map.width <= 0 || map.height <= 0) return;
    Affine world = worldTransform(tm.object());
    for (const TiledLayer& layer : map.layers) {
        // A layer with too few gids is skipped whole, which keeps the row and column index below
        // in bounds.
        if (!layer.visible ||
            layer.gids.size() < static_cast<size_t>(map.width) * static_cast<size_t>(map.height))
            continue;
        // Tiled's horizontal parallax: the layer lags the camera.
        Affine shifted = world;
        // Added to the world translation, so the object's own rotation and scale do not affect the
        // shift.
        shifted.tx += view.centre().x * (1 - layer.parallax);
        Affine toLocal = shifted.inverse();
        WorldBox seen = view.visible();
        // Starts inside out so the first corner replaces all four. Every corner is needed because
        // the map or the view may be turned.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (Vec2 c : {Vec2{seen.minX, seen.minY}, Vec2{seen.maxX, seen.minY},
                       Vec2{seen.maxX, seen.maxY}, Vec2{seen.minX, seen.maxY}}) {
            Vec2 l = toLocal.apply(c.x, c.y);
            minX = std::min(minX, l.x);
            maxX = std::max(maxX, l.x);
            minY = std::min(minY, l.y);
            maxY = std::max(maxY, l.y);
        }
        // Cells that can touch the view; the rest are never looked at.
        int c0 = std::max(0, cellAt(minX / ts));
        int c1 = std::min(map.width - 1, cellAt(maxX / ts));
        // Row 0 is the top row while local y grows upwards, so maxY gives the first row. With
        // height 10, ts = 1 and y from 2.5 to 6.2, rows 3 to 7 are drawn.
        int r0 = std::max(0, map.height - 1 - cellAt(maxY / ts));
        int r1 = std::min(map.height - 1, map.height - 1 - cellAt(minY / ts));
        Affine m = shifted.then(view.worldToScreen());
        for (int row = r0; row <= r1; ++row) {
            float y0 = (map.height - 1 - row) * ts;
            for (int col = c0; col <= c1; ++col) {
                uint32_t g = layer.gids[static_cast<size_t>(row) * map.width + col];
                // The flip bits share the number with the tile id; they are read from g further
                // down, as gid no longer has them.
                uint32_t gid = g & ~TiledMap::kFlipMask;
                if (gid == 0) continue;
                SDL_FPoint pos[4];
                boxCorners(m, col * ts, y0, (col + 1) * ts, y0 + ts, pos);
                const AtlasRegion* r = pm.region(gid);
                if (r)
                    p.tile(
                        *r, pos,
                        {(g & 0x80000000u) != 0, (g & 0x40000000u) != 0, (g & 0x20000000u) != 0});
                else
                    p.missing(pos);
            }
        }
    }
}

}  // namespace

void Renderer::drawWorld(Scene& scene, const View& view, Painter& p) {
    items_.clear();
    for (SceneObject* o : scene.objects()) {
        if (!o->live()) continue;
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            uint8_t part = parts_.of(*c);
            // Rises with each item gathered, so no two items tie in the sort and equal orders keep
            // scene order.
            auto seq = static_cast<uint32_t>(items_.size());
            if (part & kSpritePart) {
                auto* s = static_cast<SpriteRenderer*>(c.get());
                items_.push_back({s->sortingOrder, seq, kSprite, s});
            } else if (part & kTilesPart) {
                auto* t = static_cast<TileMap*>(c.get());
                items_.push_back({t->sortingOrder, seq, kTiles, t});
            } else if (part & kParallaxPart) {
                auto* l = static_cast<ParallaxLayer*>(c.get());
                items_.push_back({l->sortingOrder, seq, kParallax, l});
            }
        }
    }
    // By sortingOrder, then scene order (std::stable_sort would allocate).
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    // Shared by the sprites; tile maps and parallax layers take the view itself, as their place
    // also depends on the camera's centre.
    Affine toScreen = view.worldToScreen();
    for (const WorldItem& it : items_) {
        switch (it.kind) {
            case kSprite:
                drawSprite(*static_cast<SpriteRenderer*>(it.c), toScreen, p);
                break;
            case kTiles: {
                auto* t = static_cast<TileMap*>(it.c);
                if (t->map.empty()) break;
                // A map that cannot be had draws nothing, unlike a sprite without a region, which
                // gets the missing marker.
                if (const PreparedMap* pm = maps_.get(t->map)) drawTiles(*t, *pm, view, p);
                break;
            }
            case kParallax:
                drawParallax(*static_cast<ParallaxLayer*>(it.c), view, p);
                break;
        }
    }
}

}  // namespace fh
