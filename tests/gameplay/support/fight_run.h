#pragma once
// A stage of the gameplay scene fought in-process, and a naive player to fight it: one who
// walks towards the nearest enemy, turns away now and then and mashes punch and kick,
// never defending or jumping.
#include <cmath>
#include <cstdint>
#include <functional>

#include "core/game_controller.h"
#include "platform/combat/enemy_ai.h"
#include "platform/combat/health_system.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "scenes/game/game_scene.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"

namespace vexo::test {

struct FightRun {
    Engine engine;

    static EngineOptions withSeed(uint64_t seed) {
        EngineOptions o;
        o.seed = seed;
        return o;
    }
    // `stored` sets stored values (a loadout bought earlier) before the scene loads.
    FightRun(uint64_t seed, int stage, const std::function<void(Prefs&)>& stored = {}) : engine(withSeed(seed)) {
        if (stored)
            stored(engine.prefs());
        registerUiTemplates(engine);
        registerGameScene(engine);
        engine.settings().setNumber("fight.stage", stage);
        engine.loadScene(kGameScene);
        engine.applyPendingLoads();
    }
    void step(int frames = 1) { runFrames(engine, frames); }
    double seconds() const { return engine.time().time; }

    PlayerCombat* player() { return engine.findObjectOfType<PlayerCombat>(); }
    // Gives 0 when there is no player or no health component, so a missing player reads the same
    // as a dead one.
    int playerHp() {
        PlayerCombat* p = player();
        HealthSystem* h = p ? p->health() : nullptr;
        return h ? h->CurrentHp : 0;
    }
    MenuManager* menus() { return engine.findObjectOfType<MenuManager>(); }
    bool won() { return menus() && menus()->isOpen("LevelComplete"); }
    bool lost() { return menus() && menus()->isOpen("GameOver"); }
    // Distance is measured along x only, so an enemy far off in depth can still count as nearest.
    // Dead enemies are skipped, a tie keeps the first one found, and the result is null without a
    // player or a living enemy.
    EnemyAI* nearestEnemy() {
        PlayerCombat* p = player();
        EnemyAI* best = nullptr;
        float bestDistance = 1e9f;
        if (!p)
            return nullptr;
        for (EnemyAI* e : engine.findObjectsOfType<EnemyAI>()) {
            if (e->isDead())
                continue;
            const float d = std::fabs(e->transform().position().x - p->transform().position().x);
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        return best;
    }
};

class NaivePlayer {
public:
    explicit NaivePlayer(FightRun& run) : m_run(run), m_input(run.engine.service<Input>()) {}

    // Decides the keys for the next frame.
    void act() {
        Random& rng = m_run.engine.random();
        PlayerCombat* p = m_run.player();
        if (!p)
            return;
        ++m_frame;
        int wantX = 0, wantY = 0;
        // A turn that has begun overrides the chase until its frames run out. Since wantY stays 0
        // meanwhile, the up and down keys are released.
        if (m_turnFrames > 0) {
            --m_turnFrames;
            wantX = m_turnDirection;
        } else if (EnemyAI* enemy = m_run.nearestEnemy()) {
            const Vec3 a = p->transform().position();
            const Vec3 b = enemy->transform().position();
            // The player stops closing in within 0.9 in x and 0.25 in depth. With the player at x
            // 2, an enemy at 2.5 gives no horizontal key and one at 4 gives the right arrow.
            if (std::fabs(b.x - a.x) > 0.9f)
                wantX = b.x > a.x ? 1 : -1;
            if (std::fabs(b.z - a.z) > 0.25f)
                wantY = b.z > a.z ? 1 : -1;
            // A chance of 2% per chasing frame, so about one in fifty. The current frame still
            // walks towards the enemy, and the next eight walk away.
            if (rng.value() < 0.02f) {
                m_turnFrames = 8;
                m_turnDirection = b.x > a.x ? -1 : 1;
            }
        } else {
            wantX = 1;
        }
        hold(KeyCode::RightArrow, wantX > 0);
        hold(KeyCode::LeftArrow, wantX < 0);
        hold(KeyCode::UpArrow, wantY > 0);
        hold(KeyCode::DownArrow, wantY < 0);
        // A mash: a key goes down every few frames and comes up on the next.
        const KeyCode mash = (m_frame / 4) % 2 == 0 ? KeyCode::J : KeyCode::K;
        // The counter is raised before use, so the first press comes on frame 4, where 4 / 4 is
        // odd and gives K. Frame 5 releases it, and frame 8 presses J. Both keys are released
        // because the choice is not remembered.
        if (m_frame % 4 == 0)
            m_input.pressKey(mash);
        else if (m_frame % 4 == 1) {
            m_input.releaseKey(KeyCode::J);
            m_input.releaseKey(KeyCode::K);
        }
    }

    // Plays until the stage is won or lost or `limit` seconds of game time have passed;
    // `alsoEachFrame` runs after the player's own presses of each frame.
    enum class Outcome { Won, Lost, TimedOut };
    Outcome play(double limit, const std::function<void()>& alsoEachFrame = {}) {
        while (m_run.seconds() < limit) {
            act();
            if (alsoEachFrame)
                alsoEachFrame();
            m_run.step();
            if (m_run.won())
                return Outcome::Won;
            if (m_run.lost())
                return Outcome::Lost;
        }
        return Outcome::TimedOut;
    }

private:
    // Sends a key event only when the wanted state differs from the last one sent, so a key held
    // for eight frames is pressed once. The mash keys bypass this record.
    void hold(KeyCode key, bool down) {
        bool& held = m_held[static_cast<size_t>(key)];
        if (down == held)
            return;
        held = down;
        if (down)
            m_input.pressKey(key);
        else
            m_input.releaseKey(key);
    }

    FightRun& m_run;
    Input& m_input;
    long m_frame = 0;
    int m_turnFrames = 0;
    int m_turnDirection = 1;
    bool m_held[kKeyCodeCount] = {};
};

} // namespace vexo::test
