// Transforms, bone posing and clip sampling put parts where they belong.
#include <gtest/gtest.h>

#include "tools/art/pose.h"
#include "tools/art/render.h"
#include "tools/art/source.h"

namespace {

using namespace fh::art;

Model parse(const std::string& text) {
    return parseText(text, "t.art", [](const std::string&) { return std::nullopt; });
}

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(ArtPose, AffineComposesRightToLeft) {
    expectNear(Affine::rotate(90).apply({1, 0}), {0, 1});
    const Affine m = Affine::translate(10, 0) * Affine::rotate(90);
    expectNear(m.apply({2, 0}), {10, 2});
    const Affine n = Affine::rotate(90) * Affine::translate(10, 0);
    expectNear(n.apply({2, 0}), {0, 12});
    EXPECT_NEAR((Affine::scale(2, 8)).meanScale(), 4, 1e-12);
}

TEST(ArtPose, ChildBonesFollowTheirParents) {
    const Model m = parse(
        "bone arm root 10 0\nbone hand arm 0 5\n"
        "clip c frames 2\nkey 0\n  arm rot 90\n  hand x 1\n");
    const FramePose pose = samplePose(m, &m.clips[0], 0);
    const std::vector<Affine> bones = boneTransforms(m, pose.bones);
    // The hand's rest (0, 5) plus its offset (1, 0), turned a quarter by the arm.
    expectNear(bones[2].apply({0, 0}), {10 - 5, 1});
    expectNear(bones[2].applyVector({1, 0}), {0, 1});
}

TEST(ArtPose, KeysInterpolate) {
    const Model m = parse(
        "bone b root 0 0\n"
        "clip lin frames 5 interp linear\nkey 0\n  b rot 0\nkey 4\n  b rot 40 y 8\n"
        "clip cyc frames 8 loop\nkey 0\n  b x 0\nkey 4\n  b x 10\n"
        "clip held frames 6 interp smooth\nkey 1\n  b y 3\nkey 3\n  b y 9\n");
    EXPECT_NEAR(samplePose(m, &m.clips[0], 2).bones[1].rot, 20, 1e-9);
    EXPECT_NEAR(samplePose(m, &m.clips[0], 1).bones[1].y, 2, 1e-9);
    // A loop passes through its keys and comes back towards the first.
    EXPECT_NEAR(samplePose(m, &m.clips[1], 4).bones[1].x, 10, 1e-9);
    EXPECT_NEAR(samplePose(m, &m.clips[1], 2).bones[1].x, 5, 1e-9);
    EXPECT_NEAR(samplePose(m, &m.clips[1], 6).bones[1].x, 5, 1e-9);
    // Outside its keys a clip holds the nearest; smooth keeps the midpoint.
    EXPECT_NEAR(samplePose(m, &m.clips[2], 0).bones[1].y, 3, 1e-9);
    EXPECT_NEAR(samplePose(m, &m.clips[2], 5).bones[1].y, 9, 1e-9);
    EXPECT_NEAR(samplePose(m, &m.clips[2], 2).bones[1].y, 6, 1e-9);
}

TEST(ArtPose, VisibilityAndOrderHoldFromTheirKey) {
    const Model m = parse(
        "part a\npart b hidden\n"
        "clip c frames 6 loop\nkey 0\n  z a 5\nkey 2\n  show b\nkey 4\n  hide b\n"
        "clip only frames 1 parts b\n");
    EXPECT_FALSE(samplePose(m, nullptr, 0).shown[1]);
    EXPECT_FALSE(samplePose(m, &m.clips[0], 1).shown[1]);
    EXPECT_TRUE(samplePose(m, &m.clips[0], 3).shown[1]);
    EXPECT_FALSE(samplePose(m, &m.clips[0], 5).shown[1]);
    EXPECT_EQ(samplePose(m, &m.clips[0], 3).z[0], 5);
    const FramePose only = samplePose(m, &m.clips[1], 0);
    EXPECT_FALSE(only.shown[0]);
    EXPECT_TRUE(only.shown[1]);
}

// A square on a posed bone lands on the pixels the canvas maps it to (y up).
TEST(ArtPose, PosedPartLandsOnExpectedPixels) {
    const Model m = parse(
        "canvas 40 40 10 30\nbone arm root 0 0\n"
        "part sq bone arm\n  rect 8 -2 12 2 fill #ffffff\n"
        "clip up frames 1\nkey 0\n  arm rot 90\n");
    const Image rest = renderFrame(m, nullptr, 0);
    // At rest the square spans x 8..12, y -2..2 around the origin pixel (10, 30).
    EXPECT_GT(rest.at(19, 30).a, 0.99f);
    EXPECT_LT(rest.at(10, 30).a, 0.01f);
    const Image up = renderFrame(m, &m.clips[0], 0);
    // Turned a quarter, it sits 8..12 above the origin: pixel rows 18..22.
    EXPECT_GT(up.at(10, 19).a, 0.99f);
    EXPECT_LT(up.at(19, 30).a, 0.01f);
    const std::vector<FrameJob> jobs = frameJobs(m);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name, "t/up/0");
}

}  // namespace

// Scales that overflow draw nothing instead of crashing.
TEST(ArtPose, AbsurdPosesRenderSafely) {
    const Model m = parse(
        "canvas 32 32 16 16\nbone a root 0 0\nbone b a 0 0\nbone c b 0 0\nbone d c 0 0\n"
        "part p bone d\n  circle 0 0 5 fill #fff outline #000 2 shade 0.5 1 1\n"
        "  line -999999 0 999999 0 width 999 fill #fff\n"
        "  circle 0 0 0 fill #fff outline #000 99\n"
        "clip c frames 2\nkey 0\n  a s 1000000\n  b s 1000000\n  c s 1000000\n  d s 1000000\n"
        "key 1\n  a s 0\n");
    for (int f = 0; f < 2; ++f) EXPECT_NO_THROW(renderFrame(m, &m.clips[0], f));
}
