#include "platform/combat/combat_effects.h"

#include "platform/combat/world_sprite.h"

namespace vexo {

namespace {

// Keeps the slowed time for a span of real time, then gives the level's scale back; a
// pause that set the scale to 0 meanwhile is left alone.
class SlowMotionClock : public Component {
public:
    float scale = 1.0f;
    double until = 0.0;
    void lateUpdate() override {
        Engine& e = engine();
        if (e.time().unscaledTime < until)
            return;
        if (e.time().timeScale == scale)
            e.setTimeScale(CombatEffects::of(e).normalTimeScale);
        e.destroy(gameObject());
    }
};

constexpr Vec2 kSparkSize{0.5f, 0.5f};

class Spark : public Component {
public:
    void update() override {
        auto* sprite = gameObject().getComponent<WorldSprite>();
        life -= engine().time().deltaTime;
        if (sprite) {
            const float t = clamp01(life / kLife);
            sprite->size = kSparkSize * (1.6f - 0.6f * t);
            sprite->tint.a = t;
        }
        if (life <= 0.0f)
            burnOut();
    }
    void burnOut() {
        auto& idle = CombatEffects::of(engine()).idleSparks;
        if (idle.size() >= CombatEffects::kIdleSparksKept) {
            engine().destroy(gameObject());
            return;
        }
        gameObject().setActive(false);
        idle.reserve(CombatEffects::kIdleSparksKept);
        idle.emplace_back(gameObject());
    }
    static constexpr float kLife = 0.18f;
    float life = kLife;
};

// A burnt-out spark of the active scene, lit again at `position` as a new one would be:
// last among the roots, full of life.
bool relight(Engine& engine, Vec3 position) {
    auto& idle = CombatEffects::of(engine).idleSparks;
    while (!idle.empty()) {
        GameObject* o = idle.back().get();
        idle.pop_back();
        if (!o)
            continue; // gone with its scene
        auto* sprite = o->getComponent<WorldSprite>();
        auto* spark = o->getComponent<Spark>();
        if (o->scene() != &engine.activeScene() || !sprite || !spark) {
            engine.destroy(*o);
            continue;
        }
        o->setAsLastSibling();
        o->transform().setPosition(position);
        sprite->size = kSparkSize;
        sprite->tint = Color::white();
        spark->life = Spark::kLife;
        o->setActive(true);
        return true;
    }
    return false;
}

} // namespace

void CombatEffects::slowMotion(Engine& engine, float scale, float realSeconds) {
    if (engine.time().timeScale == 0.0f)
        return;
    for (SlowMotionClock& clock : engine.registeredOfType<SlowMotionClock>())
        engine.destroy(clock.gameObject());
    GameObject& o = engine.createObject("SlowMotion");
    // It outlives a scene change, so a stage left during its slow motion gives time back.
    engine.dontDestroyOnLoad(o);
    auto& clock = o.addComponent<SlowMotionClock>();
    clock.scale = scale;
    clock.until = engine.time().unscaledTime + realSeconds;
    engine.setTimeScale(scale);
}

void CombatEffects::spark(Engine& engine, Vec3 position) {
    if (relight(engine, position))
        return;
    // None to light again: a few more are made burnt out beside the new one, so that the
    // sparks a fight needs are there after its first blows rather than one by one.
    for (size_t i = 0; i < kSparksMadeAtOnce; ++i) {
        GameObject& o = engine.createObject("HitSpark");
        o.transform().setPosition(position);
        auto& sprite = o.addComponent<WorldSprite>();
        sprite.spriteId = "fight/spark";
        sprite.size = kSparkSize;
        sprite.depthBias = 0.05f;
        auto& spark = o.addComponent<Spark>();
        if (i > 0)
            spark.burnOut();
    }
}

void CombatEffects::sound(Engine& engine, const std::string& name, Vec3 position) {
    auto& effects = of(engine);
    if (!name.empty() && effects.playSFX)
        effects.playSFX(name, position);
}

} // namespace vexo
