/*
 * Keeps the player's coins, cash, XP, spins, packs and armour as integers in the preferences. Most
 * public methods pair one key with a helper: read for queries, add for gains, spend for payments.
 * Using up a spin and changing armour state write their keys directly. Spending does not refuse a
 * price the player cannot meet, so callers compare the balance first.
 */
#include "economy/store_manager.h"

#include <algorithm>
#include <limits>

#include "core/game_controller.h"
#include "core/single_instance.h"
#include "platform/base/saturating.h"

namespace vexo {

namespace {
// These strings are the storage format. A renamed key no longer finds the stored value, and the
// player's balance reads as the fallback.
constexpr const char* kCoins = "TotalCoins";
constexpr const char* kCash = "TotalCash";
constexpr const char* kXP = "TotalXP";
constexpr const char* kSpins = "TotalSpins";
constexpr const char* kMediPacks = "MedicPackCount";
constexpr const char* kMissiles = "MissilesCount";
constexpr const char* kGrenades = "Gernades";
constexpr const char* kAirStrikes = "AirStrikeCount";
constexpr const char* kSelectedArmour = "SelectedArmour";

} // namespace

StoreManager::StoreManager() {
    field("mediPackCoinPrice", mediPackCoinPrice);
    field("mediPackItemCount", mediPackItemCount);
    field("missilePackCoinPrice", missilePackCoinPrice);
    field("missilePackItemCount", missilePackItemCount);
    field("airStrikePackCoinPrice", airStrikePackCoinPrice);
    field("airStrikePackItemCount", airStrikePackItemCount);
    field("armourPackCoinPrice", armourPackCoinPrice);
    field("armourPackItemCount", armourPackItemCount);
}

// The vexo:: qualifier is needed: inside the class the plain name finds this static method, which
// hides the namespace template.
bool StoreManager::isCreated(Engine& engine) { return vexo::isCreated<StoreManager>(engine); }

void StoreManager::awake() { claimSingleInstance(*this, GameController::Instance(engine()).storeManager); }

int32_t StoreManager::read(const char* key, int32_t fallback) const { return engine().prefs().getInt(key, fallback); }

// Balances saturate: a wrapped sum would turn a rich player's balance negative.
void StoreManager::add(const char* key, int32_t quantity) {
    engine().prefs().setInt(key, saturatingAdd(read(key), quantity));
}

// A negative stored balance counts as 0 before the price comes off. The subtraction runs in 64
// bits and is then held to the 32-bit range: 500 held and 200 spent leaves 300.
void StoreManager::spend(const char* key, int32_t quantity) {
    const int32_t total = std::max(read(key), 0);
    engine().prefs().setInt(key, saturate32(int64_t{total} - quantity));
}

int32_t StoreManager::GetTotalCoinsCount() const { return read(kCoins); }
void StoreManager::addCoins(int32_t quantity) { add(kCoins, quantity); }
void StoreManager::consumeCoins(int32_t quantity) { spend(kCoins, quantity); }
int32_t StoreManager::GetTotalCashCount() const { return read(kCash); }
void StoreManager::addCash(int32_t quantity) { add(kCash, quantity); }
void StoreManager::consumeCash(int32_t quantity) { spend(kCash, quantity); }
int32_t StoreManager::GetTotalXPCount() const { return read(kXP); }
void StoreManager::addXP(int32_t quantity) { add(kXP, quantity); }
int32_t StoreManager::GetTotalSpins() const { return read(kSpins); }
void StoreManager::addSpins(int32_t quantity) { add(kSpins, quantity); }

// Stops at 0, which spend does not: 5 spins become 4, while 1 and 0 both become 0.
void StoreManager::consumeSpin() {
    const int64_t left = int64_t{read(kSpins)} - 1;
    engine().prefs().setInt(kSpins, left <= 0 ? 0 : saturate32(left));
}

void StoreManager::GiveMediPack(int32_t quantity) { add(kMediPacks, quantity); }
int32_t StoreManager::GetMediPackCount() const { return read(kMediPacks); }
void StoreManager::GiveMissile(int32_t quantity) { add(kMissiles, quantity); }
int32_t StoreManager::GetMissileCount() const { return read(kMissiles); }
void StoreManager::GiveGernades(int32_t quantity) { add(kGrenades, quantity); }
int32_t StoreManager::GetGernadesCount() const { return read(kGrenades); }
void StoreManager::GiveAirStrike(int32_t quantity) { add(kAirStrikes, quantity); }
int32_t StoreManager::GetAirStrikeCount() const { return read(kAirStrikes); }
// -1 means no armour, because 0 is the id of the first pack; a player without the key starts with
// nothing equipped.
int32_t StoreManager::GetSelectedArmour() const { return read(kSelectedArmour, -1); }
void StoreManager::SetSelectedArmour(int32_t id) { engine().prefs().setInt(kSelectedArmour, id); }
void StoreManager::SetSelectedArmourNone() { engine().prefs().setInt(kSelectedArmour, -1); }
bool StoreManager::isArmourPurchased(int32_t id) const { return engine().prefs().getInt(armourKey(id), 0) != 0; }
void StoreManager::setArmourPurchased(int32_t id) { engine().prefs().setInt(armourKey(id), 1); }
// Clears ownership only. The selection is a separate key, and while it still names this id the
// store's armour button returns early, so clear it too with SetSelectedArmourNone.
void StoreManager::consumeArmour(int32_t id) { engine().prefs().setInt(armourKey(id), 0); }

} // namespace vexo
