#pragma once
// Draws a scene's labels and images in screen space and routes clicks to
// its buttons. Positions are in pixels of a 1920x1080 reference canvas,
// origin at the centre, y up, scaled to fit the window.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/sdl/scene_drawer.h"

namespace fh {

class Engine;
class Scene;
class SceneObject;

class UiDrawer : public SceneDrawer {
public:
    UiDrawer(SDL_Renderer* renderer, std::string fontPath);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    void draw(Scene& scene, int width, int height) override;
    void click(Scene& scene, Engine& engine, int x, int y);

private:
    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    bool ttfReady_ = false;
    float scale_ = 1, originX_ = 0, originY_ = 0;
    TTF_Font* font(int px);
    void layout();
    SDL_FRect rectOf(const SceneObject& o) const;
};

}  // namespace fh
