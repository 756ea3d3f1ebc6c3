/*
 * Declares the component through which screens query and change balances, pack counts and armour.
 * The tables give the price and content of each pack on sale, and the methods move the resulting
 * amounts in and out of storage. A purchase takes separate calls: compare the total, consume the
 * price, then give the goods.
 */
#pragma once
// The ledger of the player's economy. Every value lives in the stored preferences and is
// read from there on every query; the ledger keeps no copy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class StoreManager : public Component {
public:
    StoreManager();
    // Each price table is matched by position with the count table after it: medipack entry 1
    // costs 500 and gives 3. Change both lists together, since the store reads 0 for a missing
    // entry.
    std::vector<int32_t> mediPackCoinPrice{200, 500, 800};
    std::vector<int32_t> mediPackItemCount{1, 3, 5};
    std::vector<int32_t> missilePackCoinPrice{100, 500, 1000};
    std::vector<int32_t> missilePackItemCount{1, 3, 5};
    std::vector<int32_t> airStrikePackCoinPrice{100, 500, 1000};
    std::vector<int32_t> airStrikePackItemCount{1, 3, 5};
    std::vector<int32_t> armourPackCoinPrice{200, 400, 600, 1000};
    std::vector<int32_t> armourPackItemCount{120, 140, 160, 200};

    static bool isCreated(Engine& engine);
    void awake() override;

    int32_t GetTotalCoinsCount() const;
    void addCoins(int32_t quantity);
    void consumeCoins(int32_t quantity);
    int32_t GetTotalCashCount() const;
    void addCash(int32_t quantity);
    void consumeCash(int32_t quantity);
    int32_t GetTotalXPCount() const;
    void addXP(int32_t quantity);
    int32_t GetTotalSpins() const;
    void addSpins(int32_t quantity);
    void consumeSpin();
    void GiveMediPack(int32_t quantity);
    int32_t GetMediPackCount() const;
    void GiveMissile(int32_t quantity);
    int32_t GetMissileCount() const;
    void GiveGernades(int32_t quantity);
    int32_t GetGernadesCount() const;
    void GiveAirStrike(int32_t quantity);
    int32_t GetAirStrikeCount() const;
    int32_t GetSelectedArmour() const;
    void SetSelectedArmour(int32_t id);
    void SetSelectedArmourNone();
    bool isArmourPurchased(int32_t id) const;
    void setArmourPurchased(int32_t id);
    void consumeArmour(int32_t id);

    // One key per pack, so id 2 is stored under "PurchaseArmour2"; changing the text loses earlier
    // purchases.
    static std::string armourKey(int32_t id) { return "PurchaseArmour" + std::to_string(id); }

private:
    int32_t read(const char* key, int32_t fallback = 0) const;
    void add(const char* key, int32_t quantity);
    void spend(const char* key, int32_t quantity);
};

} // namespace vexo
