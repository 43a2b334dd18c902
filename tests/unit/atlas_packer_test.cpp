// The atlas layout: regions never overlap, keep their padding and stay
// inside the atlas, whatever the sizes; what does not fit is named.
#include <gtest/gtest.h>

#include <random>

#include "tools/atlas/atlas_build.h"
#include "tools/atlas/packer.h"

namespace fh::atlas {
namespace {

std::vector<Region> randomRegions(unsigned seed, int count, int maxSide) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> side(1, maxSide);
    std::uniform_int_distribution<int> shape(0, 3);
    std::vector<Region> out(count);
    for (int i = 0; i < count; ++i) {
        out[i].name = "r" + std::to_string(i);
        out[i].source = out[i].name + ".png";
        // A mix of squares, strips and tiny bits, as sprite sheets have.
        int kind = shape(rng);
        out[i].w = kind == 1 ? 1 + side(rng) / 8 : side(rng);
        out[i].h = kind == 2 ? 1 + side(rng) / 8 : side(rng);
    }
    return out;
}

TEST(AtlasLayout, RandomSizesNeverOverlapAndKeepTheirPadding) {
    struct Case {
        unsigned seed;
        int count, maxSide;
        AtlasOptions opt;
    };
    const Case cases[] = {
        {1, 300, 120, {}},
        {2, 60, 600, {}},
        {3, 1000, 40, {}},
        {4, 200, 200, {2048, 0, 0, 100}},  // no padding, no extrusion: cells may touch
        {5, 150, 90, {2048, 5, 3, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        std::vector<Region> regions = randomRegions(c.seed, c.count, c.maxSide);
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(layoutRegions(regions, c.opt, w, h, error)) << error;
        ASSERT_LE(w, c.opt.maxSize);
        ASSERT_LE(h, c.opt.maxSize);
        const int e = c.opt.extrude;
        for (const Region& r : regions) {
            // The extruded border is inside the atlas too.
            ASSERT_GE(r.x - e, 0) << r.name;
            ASSERT_GE(r.y - e, 0) << r.name;
            ASSERT_LE(r.x + r.w + e, w) << r.name;
            ASSERT_LE(r.y + r.h + e, h) << r.name;
        }
        // Extruded rectangles are at least `padding` apart on one axis.
        const int gap = c.opt.padding;
        for (size_t i = 0; i < regions.size(); ++i) {
            for (size_t j = i + 1; j < regions.size(); ++j) {
                const Region &a = regions[i], &b = regions[j];
                bool apart = a.x + a.w + e + gap <= b.x - e || b.x + b.w + e + gap <= a.x - e ||
                             a.y + a.h + e + gap <= b.y - e || b.y + b.h + e + gap <= a.y - e;
                ASSERT_TRUE(apart) << a.name << " and " << b.name << " overlap";
            }
        }
    }
}

TEST(AtlasLayout, PackerPlacesCellsWithoutOverlap) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> side(1, 64);
    std::vector<PackRect> rects(500);
    for (auto& r : rects) r = {side(rng), side(rng)};
    auto size = packRects(rects, 4096);
    ASSERT_TRUE(size);
    long area = 0;
    for (auto& r : rects) area += long{r.w} * r.h;
    // Reasonably tight: the rectangles fill most of the atlas.
    EXPECT_GT(static_cast<double>(area) / (long{size->width} * size->height), 0.75);
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const PackRect &a = rects[i], &b = rects[j];
            ASSERT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y ||
                        b.y + b.h <= a.y)
                << i << " and " << j;
        }
}

TEST(AtlasLayout, WhatDoesNotFitIsNamed) {
    std::string error;
    int w = 0, h = 0;
    // One picture as wide as the atlas: with its padding it cannot fit.
    std::vector<Region> wide = randomRegions(1, 5, 50);
    wide[3].w = 4095;
    wide[3].source = "sprites/boss/wide.png";
    EXPECT_FALSE(layoutRegions(wide, {}, w, h, error));
    EXPECT_NE(error.find("sprites/boss/wide.png: 4095x"), std::string::npos) << error;

    // Each fits alone, all together do not.
    std::vector<Region> many(20);
    for (auto& r : many) r.w = r.h = 1000;
    EXPECT_FALSE(layoutRegions(many, {}, w, h, error));
    EXPECT_NE(error.find("20 pictures do not fit together"), std::string::npos) << error;
}

}  // namespace
}  // namespace fh::atlas
