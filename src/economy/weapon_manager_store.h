#pragma once
// The weapons catalogue: the authored guns and which of them the player owns. Ownership
// and levels live in the stored preferences.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/gun_model.h"
#include "platform/engine/engine.h"

namespace vexo {

class WeaponManagerStore : public Component {
public:
    static constexpr const char* kUnlockedKey = "GunUnlocked";
    // The gun carried into stages: the last owned gun shown on the weapon screen.
    static constexpr const char* kSelectedGunKey = "SelectedGun";

    std::vector<GunModel> gunModels;

    static bool isCreated(Engine& engine);
    void awake() override;

    static std::string unlockedKey(int32_t position) { return kUnlockedKey + std::to_string(position); }

    void InitializePlayerPrefs();
    bool GetIsGunUnlocked(int32_t id) const;
    GunModel& GetGunModelWithId(int32_t id);
    void PurchaseGun(int32_t id);
    // The stored carried gun, or gun 0 when none is stored or it is not an owned gun of
    // the catalogue.
    int32_t GetSelectedGun() const;
    // Stores `id` as the carried gun when it is an owned gun of the catalogue; false when not.
    bool SetSelectedGun(int32_t id);
};

} // namespace vexo
