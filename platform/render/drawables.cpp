/*
 * Ties the drawing components to the registry: registerDrawables adds the classes, and each bind
 * pairs field names with members. ParallaxLayer and Camera also hand over a check on their height,
 * which reports trouble as text naming the field.
 */
#include "platform/render/drawables.h"

#include <cmath>

#include "platform/core/load_limits.h"

namespace fh {

namespace {

std::string parallaxProblem(const ParallaxLayer& l) {
    return limits::sizeProblem("ParallaxLayer.height", l.height);
}

std::string cameraProblem(const Camera& c) {
    return limits::sizeProblem("Camera.height", c.height);
}

}  // namespace

void SpriteRenderer::bind(ClassBinder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite);
    b.field("flipX", &SpriteRenderer::flipX);
    b.field("sortingOrder", &SpriteRenderer::sortingOrder);
    b.field("color", &SpriteRenderer::color);
    b.field("size", &SpriteRenderer::size);
}

void ParallaxLayer::bind(ClassBinder<ParallaxLayer>& b) {
    b.field("sprite", &ParallaxLayer::sprite);
    b.field("factor", &ParallaxLayer::factor);
    b.field("sortingOrder", &ParallaxLayer::sortingOrder);
    b.field("height", &ParallaxLayer::height);
    b.check(&parallaxProblem);
}

void Camera::bind(ClassBinder<Camera>& b) {
    b.field("height", &Camera::height);
    b.field("background", &Camera::background);
    b.field("main", &Camera::main);
    b.check(&cameraProblem);
}

Vec3 Camera::forward() const {
    return {0, 0, -1};
}

// The vector (0, 1) turned counterclockwise by the object's z rotation, which is in degrees and
// must become radians for sin and cos: 0 degrees gives (0, 1, 0), 90 degrees gives (-1, 0, 0) up
// to rounding.
Vec3 Camera::up() const {
    float a = object().worldRotationZ() * 3.14159265358979323846f / 180.0f;
    return {-std::sin(a), std::cos(a), 0};
}

void registerDrawables(Registry& r) {
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<ParallaxLayer>("ParallaxLayer");
    r.add<Camera>("Camera");
}

}  // namespace fh
