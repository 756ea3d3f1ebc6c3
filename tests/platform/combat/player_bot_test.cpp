/*
 * Checks the bot that plays for the player, first alone and then in a running fight. The early
 * tests build a view of the fight by hand, pass it to the bot with a made-up clock, and look at
 * the guard, direction and presses that come back. A bot carries its state from one call to the
 * next, so a test keeps one bot for a whole run of frames and makes a new one for each seed or
 * case. The later tests put the bot on the input manager of a live arena and log what it does
 * there, to compare fights by seed and to see that its presses are legal, that it can win and that
 * it can be switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/combat/arena.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/player_bot.h"

namespace vexo {
namespace {

using test::Arena;
// The made-up clock and the live arena both step by this, so delays in seconds mean the same
// number of frames in either.
constexpr double kFrame = 1.0 / 30.0;

TEST(PlayerBot, PoliciesAreKnownByTheirNamesOnly) {
    for (BotPolicy p : {BotPolicy::Masher, BotPolicy::Average, BotPolicy::Skilled})
        EXPECT_EQ(botPolicyFromName(botPolicyName(p)), p);
    // The match is exact: a capital letter or a trailing space gives no policy at all rather than
    // the nearest one.
    for (const char* bad : {"", "Average", "expert", "average "})
        EXPECT_FALSE(botPolicyFromName(bad)) << '"' << bad << '"';
}

// A player at the origin facing +x, free to do anything, and one enemy `dx` ahead.
BotView duel(float dx, bool windingUp) {
    // The view is built anew on each call, so a test can change its copy for one frame without
    // touching the next. A dx of 1.0 is inside both reaches, 1.3 and 1.1, and 4.0 is outside both.
    BotView v;
    v.hasPlayer = true;
    v.player.position = {0, 0, 1};
    v.player.facing = DIRECTION::Left; // faces +x
    v.player.reach = 1.3f;
    for (bool& a : v.accepts)
        a = true;
    BotUnitView enemy;
    // The key is the same in each view, so frame after frame shows one enemy and not a row of new
    // ones.
    enemy.key = 7;
    enemy.position = {dx, 0, 1};
    // The enemy faces the player from either side: one ahead looks towards negative x, which is
    // Right.
    enemy.facing = dx > 0 ? DIRECTION::Right : DIRECTION::Left;
    enemy.reach = 1.1f;
    enemy.windingUp = windingUp;
    v.enemies.push_back(enemy);
    return v;
}

// Seconds from the first frame of a wind-up to the first frame the bot holds its guard,
// or a negative number when it never does within the wind-up.
double guardDelay(BotPolicy policy, uint64_t seed, float dx = 1.0f) {
    PlayerBot bot(policy, seed);
    // The bot has been fighting a while before the wind-up shows.
    double now = 10.0;
    for (int i = 0; i < 10; ++i, now += kFrame)
        bot.think(duel(dx, false), now);
    // The wind-up shows first in the view made at this moment, so a guard on that very frame would
    // give 0. That is why never is a negative number and not zero.
    const double start = now;
    // Thirty frames make a wind-up of one second, well past the slowest guard the tests accept.
    for (int i = 0; i < 30; ++i, now += kFrame) {
        BotView view = duel(dx, true);
        const BotInput in = bot.think(view, now);
        if (in.defend)
            return now - start;
        if (in.direction.x != 0.0f) // it turned: the fighter faces the other way next frame
            view.player.facing = in.direction.x < 0.0f ? DIRECTION::Right : DIRECTION::Left;
    }
    return -1.0;
}

TEST(PlayerBot, AverageGuardsAgainstAWindUpAQuarterSecondLateAndMissesAFifth) {
    int missed = 0;
    double shortest = 1e9, longest = 0.0;
    constexpr int kTrials = 400;
    for (uint64_t seed = 1; seed <= kTrials; ++seed) {
        const double delay = guardDelay(BotPolicy::Average, seed);
        if (delay < 0.0) {
            // A miss is counted apart, since its negative value would otherwise become the
            // shortest delay.
            ++missed;
            continue;
        }
        shortest = std::min(shortest, delay);
        longest = std::max(longest, delay);
    }
    // 0.25 s give or take a fifth, seen at whole frames.
    EXPECT_GE(shortest, 0.2 - 1e-9);
    // A reaction due at 0.3 s can fall just after a frame and show only on the next, hence the
    // extra frame.
    EXPECT_LE(longest, 0.3 + kFrame + 1e-9);
    EXPECT_GE(longest - shortest, 2 * kFrame - 1e-9) << "the delay varies";
    // That is 80 misses in 400, give or take 20. The seeds are fixed at 1 to 400, so the sample is
    // the same on each run.
    EXPECT_NEAR(missed, kTrials / 5, kTrials / 20);
}

TEST(PlayerBot, SkilledGuardsSoonerAndMasherNever) {
    int skilledMissed = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        // The limit of 0.15 s and a frame is about 0.18 s, below the 0.2 s that is the least
        // allowed for the average bot, so the two ranges do not overlap.
        const double delay = guardDelay(BotPolicy::Skilled, seed);
        if (delay < 0.0)
            ++skilledMissed;
        else
            EXPECT_LE(delay, 0.15 + kFrame) << seed;
        EXPECT_LT(guardDelay(BotPolicy::Masher, seed), 0.0) << seed;
    }
    // A skilled bot may miss now and then, but at most 12 times in 100 against about 20 for the
    // average one.
    EXPECT_LE(skilledMissed, 12);
}

TEST(PlayerBot, AWindUpBehindIsFacedBeforeTheGuardGoesUp) {
    // A fighter that never turns gets no guard, only the step that would turn it.
    PlayerBot stuck(BotPolicy::Skilled, 3);
    // Kept outside the loop so that the direction of the last frame can be checked after it.
    BotInput in;
    for (int i = 0; i < 30; ++i) {
        in = stuck.think(duel(-1.0f, true), i * kFrame);
        EXPECT_FALSE(in.defend) << "a guard facing away would not hold";
    }
    EXPECT_LT(in.direction.x, 0.0f);
    // One that turns guards as it would to the front.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        if (const double delay = guardDelay(BotPolicy::Skilled, seed, -1.0f); delay >= 0.0) {
            EXPECT_LE(delay, 0.15 + 2 * kFrame) << seed;
        }
    }
}

TEST(PlayerBot, AWindUpOutOfReachOrAlreadyStruckRaisesNoGuard) {
    struct Case {
        const char* name;
        float dx;
        bool windingUp;
    };
    const Case cases[] = {{"far ahead", 4.0f, true}, {"in reach, no wind-up", 1.0f, false}};
    // Even a skilled bot misses some guards by chance, so one seed without a guard would prove
    // little; twenty make luck an unlikely reason.
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            PlayerBot bot(BotPolicy::Skilled, seed);
            for (int i = 0; i < 30; ++i)
                EXPECT_FALSE(bot.think(duel(c.dx, c.windingUp), i * kFrame).defend) << c.name;
        }
}

TEST(PlayerBot, PressesNothingThePlayerCannotDoNow) {
    for (BotPolicy policy : {BotPolicy::Masher, BotPolicy::Average, BotPolicy::Skilled}) {
        PlayerBot bot(policy, 5);
        for (int i = 0; i < 90; ++i) {
            // The enemy winds up on frames 11 to 19 of every 20, so the bot is tempted to guard
            // several times in these three seconds.
            BotView view = duel(1.0f, i % 20 > 10);
            for (bool& a : view.accepts)
                a = false;
            // Kicks only, now and then.
            view.accepts[static_cast<int>(INPUTACTION::KICK)] = i % 7 == 0;
            const BotInput in = bot.think(view, i * kFrame);
            EXPECT_FALSE(in.defend) << botPolicyName(policy);
            for (INPUTACTION a : in.pressed)
                EXPECT_EQ(a, INPUTACTION::KICK) << botPolicyName(policy) << " frame " << i;
        }
    }
}

TEST(PlayerBot, OnlyTheMasherStrikesAtARaisedGuard) {
    struct Case {
        BotPolicy policy;
        bool strikes;
    };
    for (const Case& c : {Case{BotPolicy::Masher, true}, Case{BotPolicy::Average, false}, Case{BotPolicy::Skilled, false}}) {
        PlayerBot bot(c.policy, 9);
        size_t presses = 0;
        for (int i = 0; i < 60; ++i) {
            BotView view = duel(1.0f, false);
            // The enemy stands at 1.0, within the player's reach of 1.3, so distance is not what
            // holds the careful bots back.
            view.enemies[0].state = UNITSTATE::DEFEND;
            presses += bot.think(view, i * kFrame).pressed.size();
        }
        EXPECT_EQ(presses > 0, c.strikes) << botPolicyName(c.policy);
    }
}

// The average and skilled bots use what they carry where a player would; the masher never.
TEST(PlayerBot, TheLoadoutIsUsedWhereItHelpsAndOnlyWhenItCanBe) {
    struct Case {
        const char* name;
        float health;
        std::vector<float> enemyXs; // all level in depth with the player
        INPUTACTION action;
        bool masher, average, skilled;
    };
    // The values sit on either side of each limit. Health of 0.38 is above a third but below two
    // fifths, so only the skilled bot heals. An enemy at 4.0 is beyond the player's reach of 1.3
    // and within the gun's 6.0, while 1.0 and 9.0 fall outside that band.
    const Case cases[] = {
        {"heals below a third", 0.3f, {1.0f}, INPUTACTION::MEDIPACK, false, true, true},
        {"skilled heals below two fifths", 0.38f, {1.0f}, INPUTACTION::MEDIPACK, false, false, true},
        {"no heal at half health", 0.5f, {1.0f}, INPUTACTION::MEDIPACK, false, false, false},
        {"shoots one standing off", 1.0f, {4.0f}, INPUTACTION::SHOOT, false, true, true},
        {"no shot in reach", 1.0f, {1.0f}, INPUTACTION::SHOOT, false, false, false},
        {"no shot beyond the range", 1.0f, {9.0f}, INPUTACTION::SHOOT, false, false, false},
        {"an air strike on three", 1.0f, {3.0f, 4.0f, 5.0f}, INPUTACTION::AIRSTRIKE, false, false, true},
        {"no air strike on two", 1.0f, {1.0f, 5.0f}, INPUTACTION::AIRSTRIKE, false, false, false},
    };
    for (const Case& c : cases)
        for (BotPolicy policy : {BotPolicy::Masher, BotPolicy::Average, BotPolicy::Skilled}) {
            const bool expected = policy == BotPolicy::Masher ? c.masher : policy == BotPolicy::Average ? c.average : c.skilled;
            // Each case runs a second time with the action refused, where even a policy that wants
            // it must leave it alone.
            for (bool allowed : {true, false}) {
                BotView view = duel(c.enemyXs.front(), false);
                view.player.health = c.health;
                view.gun = {true, 6.0f, 12, 12, 60, false};
                for (size_t k = 1; k < c.enemyXs.size(); ++k) {
                    BotUnitView more = view.enemies.front();
                    // Keys of 101 and up differ from the first enemy's 7, so the copies count as
                    // separate enemies.
                    more.key = 100 + k;
                    more.position.x = c.enemyXs[k];
                    view.enemies.push_back(more);
                }
                view.accepts[static_cast<int>(c.action)] = allowed;
                PlayerBot bot(policy, 1);
                bool used = false;
                // The view does not change, so the bot has ten frames, a third of a second, to
                // make up its mind.
                for (int i = 0; i < 10; ++i)
                    for (INPUTACTION a : bot.think(view, i * kFrame).pressed)
                        used = used || a == c.action;
                EXPECT_EQ(used, expected && allowed) << c.name << ", " << botPolicyName(policy)
                                                     << (allowed ? "" : ", not allowed");
            }
        }
}

// A fight on the bare plane with the bot on the input manager; every action it presses
// and every frame it holds the guard, in order.
struct BotFight {
    // The listener below writes into this object through its address, so a fight must not be moved
    // while its arena runs.
    Arena arena;
    std::vector<std::string> presses;
    int refused = 0;

    BotFight(BotPolicy policy, uint64_t seed) {
        // The input manager has to be there before the bot is set on it and before anything
        // listens to its events.
        arena.engine.createObject("Input").addComponent<InputManager>();
        InputManager::setBot(arena.engine, policy, seed);
        // Heard before the player's own listener, so the player's state is still the one
        // the press was made in.
        InputManager::events(arena.engine).onCombatInputEvent.connect([this](INPUTACTION a) {
            // The player is looked up at each press because it does not exist yet when this
            // listener is connected.
            PlayerCombat* p = arena.engine.findObjectOfType<PlayerCombat>();
            refused += p && !p->accepts(a) ? 1 : 0;
            // Each entry starts with the frame number, so two logs are equal only if the same
            // things happened at the same time.
            presses.push_back(std::to_string(arena.engine.time().frameCount) + ":" + std::to_string(static_cast<int>(a)));
        });
        PlayerCombat& player = arena.player({0, 0, 1}, 200);
        player.KickCombo = {test::jab(15, 0.4f), test::jab(15, 0.4f)};
        // Slow, readable attacks: a 0.45 s wind-up each, one every two seconds.
        for (float x : {2.5f, -3.0f, 4.0f}) {
            // The enemies stand 0.4 to either side of the player's depth of 1, so none starts
            // level with the player.
            EnemyAI& e = arena.enemy({x, 0, x > 0 ? 1.4f : 0.6f}, 40);
            e.attackList = {test::jab(5, 1.0f)};
            e.attackInterval = 2.0f;
        }
    }
    void play(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 30); ++f) {
            // Presses arrive through the event while the frame runs. The guard is a held state, so
            // it is read after the frame and logged once for every frame it is up.
            arena.seconds(kFrame);
            if (InputManager* in = InputManager::current(arena.engine); in && in->defendHeld())
                presses.push_back(std::to_string(arena.engine.time().frameCount) + ":guard");
        }
    }
};

TEST(PlayerBot, TheSameSeedPlaysTheSameFightAndAnotherSeedAnother) {
    for (BotPolicy policy : {BotPolicy::Masher, BotPolicy::Average, BotPolicy::Skilled}) {
        // Each fight has its own arena and engine, so the three can run side by side without
        // sharing a bot or a clock.
        BotFight a(policy, 11), b(policy, 11), c(policy, 12);
        a.play(20);
        b.play(20);
        c.play(20);
        // Without this, two bots that did nothing would pass as playing the same fight.
        EXPECT_GT(a.presses.size(), 8u) << botPolicyName(policy);
        EXPECT_EQ(a.presses, b.presses) << botPolicyName(policy);
        EXPECT_NE(a.presses, c.presses) << botPolicyName(policy);
    }
}

TEST(PlayerBot, InAFightEveryPressIsOneThePlayerCouldMake) {
    for (BotPolicy policy : {BotPolicy::Masher, BotPolicy::Average, BotPolicy::Skilled}) {
        BotFight fight(policy, 2);
        fight.play(30);
        EXPECT_EQ(fight.refused, 0) << botPolicyName(policy);
        EXPECT_GT(fight.presses.size(), 8u) << botPolicyName(policy);
    }
}

TEST(PlayerBot, AnAverageBotWinsAFairFightOnItsOwn) {
    // The seed fixes the bot's choices, so this is one particular fight that comes out the same
    // way each time, not a rate of wins.
    BotFight fight(BotPolicy::Average, 4);
    fight.play(60);
    for (EnemyAI* e : fight.arena.engine.findObjectsOfType<EnemyAI>())
        EXPECT_TRUE(e->isDead());
    EXPECT_FALSE(fight.arena.engine.findObjectOfType<PlayerCombat>()->isDead());
}

TEST(PlayerBot, SwitchedOffItPressesNothingMore) {
    BotFight fight(BotPolicy::Masher, 1);
    fight.play(5);
    const size_t before = fight.presses.size();
    // An empty policy takes the bot off the manager, while the arena and its enemies go on as
    // before.
    InputManager::setBot(fight.arena.engine, std::nullopt, 0);
    EXPECT_EQ(InputManager::bot(fight.arena.engine), nullptr);
    fight.play(5);
    // The log holds guard frames as well as presses, so a guard left up after the switch would
    // also make it grow.
    EXPECT_EQ(fight.presses.size(), before);
}

} // namespace
} // namespace vexo
