#pragma once
// Draws a scene with SDL: the world through the main camera (parallax
// layers, tile maps and sprites in sortingOrder then scene order, then the
// world canvases), then the screen canvases. Pictures come from the atlases
// of RenderSettings::generatedDir; a missing region is drawn as a magenta
// box and reported once, never a crash. Sprites of one atlas go out in one
// SDL_RenderGeometry call on a GPU; on SDL's software renderer each picture
// is drawn from one made at its size on screen and what held still is kept
// (see blit_draw.h). What is off screen is skipped. Disabled components
// (and the controls of a disabled Canvas) are not drawn. After the first
// frames of a scene, drawing a frame allocates nothing.
//
// World: the first live, enabled Camera with main = true shows `height`
// units; the width follows the screen (see view.h). Without one, the screen
// is cleared to RenderSettings::clearColor and only screen controls draw.
//  - ParallaxLayer: its sprite `height` units tall, centred on the object
//    plus camera * (1 - factor), repeated sideways to fill the view.
//  - TileMap: every visible layer; cell (col,row) covers x in [col, col+1)
//    and y in [height-1-row, height-row), times tileSize, in the object's
//    frame; tile N of a tileset is region "<tileset>/<N>"; Tiled's flip
//    bits and horizontal layer parallax are honoured.
//  - SpriteRenderer: the region at the object's pivot, transform and
//    flipX, tinted; a size of 0 takes region pixels / pixelsPerUnit (one
//    side 0 keeps the picture's shape).
//  - World canvas controls: a UiRect's size in the object's units (no
//    UiRect: 1 x 1), centred on the object; label sizes in those units.
// Screen: controls of screen canvases (and controls on no canvas) by the
// canvas' sortingOrder, then scene order, where controlRect() puts them,
// matching the touch router's hit test. Per control:
//  - Image: its region stretched over the rectangle and tinted; with no
//    sprite (or a missing one) a rounded rectangle of its colour. A held
//    Button (Button::held) shows its pressedSprite instead.
//  - Slider: a dark track and a fill for (value-min)/(max-min), clamped;
//    an Image on the same object gives the fill its colour.
//  - VideoPlayer: region "<clip>/<frame>"; sets frameCount from the atlases.
//  - Label: DejaVu Sans, `size` reference pixels scaled with the canvas,
//    aligned left/center/right, centred vertically.
#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/render/atlas_set.h"
#include "platform/sdl/render/blit_draw.h"
#include "platform/sdl/render/draw_list.h"
#include "platform/sdl/render/map_cache.h"
#include "platform/sdl/render/paint.h"
#include "platform/sdl/render/part_kinds.h"
#include "platform/sdl/render/quad_batch.h"
#include "platform/sdl/render/render_settings.h"
#include "platform/sdl/render/report_once.h"
#include "platform/sdl/render/text_cache.h"
#include "platform/sdl/scene_drawer.h"
#include "platform/tilemap/tiled_map.h"

namespace fh {

class Canvas;
class Component;
class SceneObject;
class View;

class Renderer : public SceneDrawer {
public:
    Renderer(SDL_Renderer* renderer, RenderSettings settings);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(Scene& scene, int width, int height) override;

    // A map already in memory, used for TileMap.map == name instead of the file.
    void provideMap(const std::string& name, TiledMap map) { maps_.provide(name, std::move(map)); }
    // Counts of the last frame drawn.
    const FrameStats& lastFrame() const { return stats_; }
    const AtlasSet& atlases() const { return atlases_; }
    const TextCache& texts() const { return text_; }
    // The last frame's commands, and the software backend (null on a GPU).
    const DrawList& lastList() const { return list_; }
    const BlitDraw* blits() const { return blits_.get(); }

private:
    SDL_Renderer* sdl_;
    RenderSettings settings_;
    ReportOnce report_;
    AtlasSet atlases_;
    MapCache maps_;
    TextCache text_;
    std::unique_ptr<BlitDraw> blits_;  // the software backend, or
    QuadBatch batch_;                  // the GPU's
    PartKinds parts_;
    FrameStats stats_;
    DrawList list_;
    std::string sceneName_;  // the scene whose pictures the backend holds
    // Kept across frames so the walk over the scene allocates nothing.
    struct WorldItem {
        int32_t order;
        uint32_t seq;  // scene order among equal sortingOrders
        uint8_t kind;
        Component* c;
    };
    std::vector<WorldItem> items_;
    struct Placed {
        int32_t order;
        uint32_t seq;
        const SceneObject* o;
        Canvas* canvas;
    };
    std::vector<Placed> placed_;
    std::map<std::string, std::vector<const AtlasRegion*>, std::less<>> clipFrames_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double lastEvict_ = 0;
    double frameTime_ = 0;

    double now() const;
    void drawWorld(Scene& scene, const View& view, Painter& p);
    void drawWorldCanvases(Scene& scene, const View& view, Painter& p);
    void drawScreen(Scene& scene, int width, int height, Painter& p);
    void drawControl(const SceneObject& o, const Frame& f, float textScale, Painter& p);
    void placeControls(const Scene& scene, bool world);
    const std::vector<const AtlasRegion*>& clipFrames(const std::string& clip);
};

}  // namespace fh
