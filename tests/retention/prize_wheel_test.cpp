/*
 * Checks the weighted draw on bare lists of segments first, then a wheel that turns its pointer to
 * the drawn one. segments() builds the lists for both halves. The draw tests hand ChoiceRandom a
 * list and a seeded Random and read back an index or an error. The wheel tests make a Wheel with
 * an engine of its own and start it with ChoiceRandom(true); where it turns, spinOut() runs the
 * frames, and the arrow, the winning id, the recorded sounds or the log are read afterwards.
 */
#include <array>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/engine/random.h"
#include "platform/ui/rect_placement.h"
#include "retention/daily_bonus_controller.h"
#include "retention/probability_controller.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// The angle follows from the place in the list: {20, 50, 30} gives IDs 1, 2, 3 at 0, 45 and 90
// degrees, and eight entries fill the circle.
std::vector<BonusItem> segments(std::initializer_list<float> percents) {
    std::vector<BonusItem> items;
    int id = 1;
    for (float p : percents) {
        items.push_back({id, p, static_cast<float>((id - 1) * 45)});
        ++id;
    }
    return items;
}

// Shares of wins by segment ID over `spins` seeded draws.
std::map<int, double> shares(std::vector<BonusItem> items, int spins) {
    Random random(7);
    std::map<int, double> wins;
    for (int i = 0; i < spins; ++i) {
        const Result<int> c = ProbabilityController::ChoiceRandom(items, random);
        if (!c) {
            ADD_FAILURE() << c.error();
            continue;
        }
        // ChoiceRandom sorts the list it is given, so the index counts in the sorted order and the
        // ID has to be read after the call. For {20, 50, 30} index 0 is ID 2.
        wins[items[static_cast<size_t>(*c)].ID] += 1.0 / spins;
    }
    return wins;
}

TEST(ProbabilityController, EachSegmentWinsInProportionToItsPercentage) {
    struct Case {
        std::initializer_list<float> percents;
        std::array<double, 3> expected;
    };
    const Case cases[] = {
        {{20, 50, 30}, {0.20, 0.50, 0.30}},
        {{40, 20, 20}, {0.50, 0.25, 0.25}}, // a total of 80 is spread over what there is
    };
    for (const Case& c : cases) {
        const std::map<int, double> won = shares(segments(c.percents), 20000);
        // A segment that never won has no key, and at() would throw for it, hence the count()
        // check. At 20000 draws a share of 0.5 has a standard deviation of about 0.0035, so 0.015
        // leaves room for chance.
        for (int id = 1; id <= 3; ++id)
            EXPECT_NEAR(won.count(id) ? won.at(id) : 0.0, c.expected[static_cast<size_t>(id - 1)], 0.015) << id;
    }
}

TEST(ProbabilityController, TheListIsLeftSortedLargestFirst) {
    std::vector<BonusItem> items = segments({10, 60, 30});
    Random random(1);
    (void)ProbabilityController::ChoiceRandom(items, random);
    EXPECT_EQ(items[0].ID, 2);
    EXPECT_EQ(items[1].ID, 3);
    EXPECT_EQ(items[2].ID, 1);
}

TEST(ProbabilityController, ATotalOverOneHundredIsRefusedAndAnEmptyWheelHasNoWinner) {
    std::vector<BonusItem> over = segments({60, 30, 20});
    Random random(1);
    const Result<int> refused = ProbabilityController::ChoiceRandom(over, random);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "Overall probability is greater than 1");
    std::vector<BonusItem> exact = segments({50, 30, 20});
    EXPECT_TRUE(ProbabilityController::ChoiceRandom(exact, random).ok()) << "exactly 100 is fine";
    std::vector<BonusItem> none;
    EXPECT_EQ(ProbabilityController::ChoiceRandom(none, random).error(), "no segments");
}

// A wheel of eight segments with its pointer and sounds, spun outside any scene.
struct Wheel {
    Engine engine;
    DailyBonusController* wheel = nullptr;
    Transform* arrow = nullptr;

    Wheel() {
        GameObject& root = createRect(engine, "Wheel", nullptr).gameObject();
        wheel = &root.addComponent<DailyBonusController>();
        // These add up to exactly 100, so raising one entry is enough to make the wheel refuse.
        wheel->BonusItems = segments({18, 5, 10, 7, 15, 10, 25, 10});
        arrow = &createRect(engine, "Arrow", &root).gameObject().transform();
        wheel->Arrow = Ref<Transform>(*arrow);
        Audio& audio = engine.service<Audio>();
        for (auto [field, clip] : {std::pair{&wheel->SpineSound, "wheel_tick"}, {&wheel->ChoiceEndedSound, "wheel_stop"}}) {
            AudioSource& source = engine.createObject(clip, &root).addComponent<AudioSource>();
            source.clip = audio.clip(clip);
            *field = Ref<AudioSource>(source);
        }
        test::runFrames(engine, 1);
        // Drops whatever was played so far, so that sounds() counts the spin alone.
        audio.recorder()->takeNewPlays();
    }
    // Frames until the pointer stops; how many it took.
    int spinOut() {
        int frames = 0;
        // The cap keeps a wheel that never stops from hanging the run.
        while (wheel->spinning() && frames < 100000) {
            engine.step(1.0 / 30.0);
            ++frames;
        }
        return frames;
    }
    std::map<std::string, int> sounds() {
        std::map<std::string, int> heard;
        for (const PlayRecord& p : engine.service<Audio>().recorder()->takeNewPlays()) {
            const std::string line = RecorderBackend::describe(p); // "sound: wheel_tick 1.00"
            // Cuts the last word off, so plays of one clip count together even where that number
            // differs.
            ++heard[line.substr(0, line.rfind(' '))];
        }
        return heard;
    }
};

TEST(DailyBonusController, ThePointerEndsAtTheWinnersAngleAfterFiveToEightTurnsFromAnyStart) {
    for (float start : {0.0f, 17.5f, 359.0f, 725.0f, -40.0f}) {
        Wheel w;
        // The 1000 keeps the value positive for the cast to an unsigned type: a start of -40 gives
        // seed 600.
        w.engine.random().seed(static_cast<uint64_t>(start * 10 + 1000));
        w.arrow->setLocalRotation(start);
        ASSERT_TRUE(w.wheel->ChoiceRandom(true));
        EXPECT_GT(w.spinOut(), 100) << "it slows down over many steps";
        const BonusItem* won = nullptr;
        for (const BonusItem& item : w.wheel->BonusItems)
            if (item.ID == w.wheel->id)
                won = &item;
        ASSERT_NE(won, nullptr);
        const float end = w.arrow->localRotation();
        EXPECT_NEAR(std::fmod(end, 360.0f), won->Angle, 0.05f) << "start " << start;
        // Counted from zero rotation, not from the start: a winner at 90 that ends at 1890 gives
        // (1890 - 90) / 360 = 5 turns, and a start of 725 must land in the same range.
        const float turns = (end - won->Angle) / 360.0f;
        EXPECT_NEAR(turns, std::round(turns), 0.001f);
        EXPECT_GE(std::round(turns), 5.0f);
        EXPECT_LE(std::round(turns), 8.0f);
        EXPECT_EQ(end, w.wheel->target());
    }
}

TEST(DailyBonusController, ItTicksPastSegmentsAndPlaysTheStopSoundOnce) {
    Wheel w;
    ASSERT_TRUE(w.wheel->ChoiceRandom(true));
    EXPECT_FALSE(w.wheel->ChoiceRandom(true)) << "no second spin while turning";
    w.spinOut();
    std::map<std::string, int> heard = w.sounds();
    EXPECT_EQ(heard["sound: wheel_stop"], 1);
    // One tick per 45 degrees passed: 5 to 9 turns of 8 segments, less the last.
    EXPECT_GE(heard["sound: wheel_tick"], 5 * 8 - 1);
    EXPECT_LE(heard["sound: wheel_tick"], 9 * 8);
}

TEST(DailyBonusController, AWheelOverOneHundredPercentDoesNotTurn) {
    Wheel w;
    // Lifts the total from 100 to 132.
    w.wheel->BonusItems[0].ProbabilityPercent = 50;
    EXPECT_FALSE(w.wheel->ChoiceRandom(true));
    EXPECT_FALSE(w.wheel->spinning());
    EXPECT_EQ(w.arrow->localRotation(), 0.0f);
    EXPECT_EQ(w.engine.log().lines().back(), "VEXO :: wheel : Overall probability is greater than 1");
}

} // namespace
} // namespace vexo
