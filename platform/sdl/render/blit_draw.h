#pragma once
// The backend for SDL's software renderer, where the CPU fills every pixel.
// There a scaled blended picture costs a pass over it and fresh buffers on
// every call, a mirrored or turned one costs more still, and a tinted one
// goes down a slow path. So each picture is drawn from one made once at
// exactly its size, orientation and tint (ScaledPictures) and copied pixel
// for pixel; only pictures turned by other than quarter turns go through
// the triangle filler.
//
// And the start of the frame's list that held still since the last frame
// (a menu's backdrop and panels, a level whose camera rests, a paused
// level) is kept drawn in one picture of the screen's size: the next
// frames copy it in one pass and draw only the rest on top. The kept
// picture is exactly what drawing those commands gives, so nothing on
// screen changes but the time it takes.
#include <SDL.h>

#include <array>

#include "platform/sdl/render/draw_list.h"
#include "platform/sdl/render/scaled_pictures.h"

namespace fh {

class BlitDraw {
public:
    explicit BlitDraw(SDL_Renderer* renderer);
    ~BlitDraw();
    BlitDraw(const BlitDraw&) = delete;
    BlitDraw& operator=(const BlitDraw&) = delete;

    // Clears the target to `clear` and draws the list.
    void run(const DrawList& list, SDL_Color clear, int width, int height, FrameStats& stats);
    // Lets go of every picture made so far (another scene).
    void forget();
    const ScaledPictures& pictures() const { return pictures_; }
    // How many commands of the last frame came from the kept picture.
    size_t keptCommands() const { return usedKept_; }

private:
    SDL_Renderer* sdl_;
    ScaledPictures pictures_;
    SDL_Texture* white_ = nullptr;  // what turned plain shapes are drawn with
    FrameStats* stats_ = nullptr;
    int width_ = 0, height_ = 0;
    // The kept start of the frame: the screen once the commands `keptCmds_`
    // were drawn over `keptClear_`.
    SDL_Texture* kept_ = nullptr;
    DrawList keptCmds_;
    SDL_Color keptClear_{};
    bool keptValid_ = false;
    size_t usedKept_ = 0;
    DrawList last_;  // the last frame's list, to see what held still
    // Upright pictures made in this frame for sprites drawn tilted, to be
    // mapped to the screen before the next (see makeUpright).
    struct ToMap {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    std::array<ToMap, 32> toMap_{};
    size_t nToMap_ = 0;
    SDL_Color lastClear_{};
    bool haveLast_ = false;

    void draw(const DrawCmd& c);
    void drawRange(const DrawList& list, size_t from, size_t to);
    struct Keep {
        size_t from = 0;  // commands the kept picture holds now
        size_t to = 0;    // and once this frame has drawn them
    };
    Keep keepPlan(const DrawList& list, SDL_Color clear) const;
    void readKept(const DrawList& list, size_t to, SDL_Color clear);
    bool worthKeeping(const DrawList& list, size_t from, size_t to) const;
    static void remember(DrawList& copy, const DrawList& list, size_t n);
    void makeUpright(const DrawCmd& c, float sideW, float sideH);
    void mapMadeUpright();
    void copy(SDL_Texture* t, int x, int y, int w, int h);
    void geometry(SDL_Texture* t, const SDL_FPoint pos[4], const SDL_FPoint uv[4], SDL_Color color,
                  bool square);
    void fan(const SDL_FPoint* points, int count, SDL_Color color);
};

}  // namespace fh
