#include <gtest/gtest.h>

#include "platform/tween/ease.h"
#include "platform/tween/punch.h"

namespace vexo {
namespace {

TEST(TweenEase, EachCurveAtSamplePoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.8f, 0.8f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InQuad, 0.1f, 0.01f},
        // The first arc lands at 1/2.75; later arcs rise 0.25 and 0.0625 short of 1.
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.75f, 0.97265625f},
        {Ease::InBounce, 0.25f, 0.02734375f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluate(e, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(TweenEase, BounceCurvesNeverLeaveTheUnitRange) {
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce})
        for (int i = 0; i <= 1000; ++i) {
            const float v = evaluate(e, static_cast<float>(i) / 1000.0f);
            ASSERT_GE(v, -1e-6f) << static_cast<int>(e) << " at " << i;
            ASSERT_LE(v, 1.0f + 1e-6f) << static_cast<int>(e) << " at " << i;
        }
}

TEST(TweenPunch, SwingsShrinkAndAlternateThenRestAtTheStart) {
    // Vibrato 6 over 1.2 s: 7 swings; swing i takes (i + 1) of 28 parts of the time and
    // ends at the waypoint below (elasticity 1 swings back as far as forward).
    const Vec3 punch{0.7f, 0.7f, 0.7f};
    const float waypoints[] = {1.0f, -6.0f / 7, 5.0f / 7, -4.0f / 7, 3.0f / 7, -2.0f / 7, 0.0f};
    float parts = 0.0f;
    for (int i = 0; i < 7; ++i) {
        parts += static_cast<float>(i + 1);
        const Vec3 at = punchOffset(punch, 1.2f, 6, 1.0f, Ease::Linear, parts / 28.0f - 1e-6f);
        SCOPED_TRACE(i);
        EXPECT_NEAR(at.x, 0.7f * waypoints[i], 1e-4f);
        EXPECT_NEAR(at.z, 0.7f * waypoints[i], 1e-4f);
    }
    EXPECT_EQ(punchOffset(punch, 1.2f, 6, 1.0f, Ease::Linear, 1.0f), Vec3{});
    // Halfway into the first swing.
    EXPECT_NEAR(punchOffset(punch, 1.2f, 6, 1.0f, Ease::Linear, 0.5f / 28.0f).x, 0.35f, 1e-4f);
}

TEST(TweenPunch, ElasticityLimitsTheBackSwingAndAShortPunchStillSwingsTwice) {
    const Vec3 punch{1.0f, 0.0f, 0.0f};
    // Elasticity 0: the back swings stop at the start.
    EXPECT_NEAR(punchOffset(punch, 1.0f, 10, 0.0f, Ease::Linear, 3.0f / 55.0f - 1e-6f).x, 0.0f, 1e-4f);
    // 0.1 s at vibrato 10 is one swing by count; two are the least: out, then home.
    EXPECT_NEAR(punchOffset(punch, 0.1f, 10, 1.0f, Ease::Linear, 1.0f / 3.0f).x, 1.0f, 1e-4f);
    EXPECT_NEAR(punchOffset(punch, 0.1f, 10, 1.0f, Ease::Linear, 2.0f / 3.0f).x, 0.5f, 1e-4f);
}

} // namespace
} // namespace vexo
