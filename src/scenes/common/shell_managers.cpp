/*
 * Connects the menus to the ledger, and creates the rate-us and promotions objects when the engine
 * has none yet. addShellManagers runs the three steps. Menu code reaches coins, cash and XP
 * through a HubLedger stored in MenuServices, which looks up the hub's store manager afresh on
 * each call.
 */
#include "scenes/common/persistent_managers.h"

#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/json/content_file.h"
#include "ui/menu_services.h"
#include "ui/promotional_splash_screen_controller.h"
#include "ui/promotions_content.h"
#include "ui/rate_us_controller.h"

namespace vexo {

namespace {

// The menus read the ledger through the hub at the time of each call, so a ledger made
// later, or none at all, is seen as it is.
class HubLedger final : public MenuLedger {
public:
    explicit HubLedger(Engine& engine) : m_engine(engine) {}

    // An empty result tells the caller there is no ledger, which differs from a ledger whose
    // totals are zero.
    std::optional<LedgerTotals> totals() const override {
        const StoreManager* ledger = GameController::Instance(m_engine).storeManager.get();
        if (!ledger)
            return std::nullopt;
        return LedgerTotals{ledger->GetTotalCoinsCount(), ledger->GetTotalCashCount(), ledger->GetTotalXPCount()};
    }
    // False means no ledger was there and no cash was added.
    bool addCash(int32_t amount) override {
        StoreManager* ledger = GameController::Instance(m_engine).storeManager.get();
        if (ledger)
            ledger->addCash(amount);
        return ledger != nullptr;
    }

private:
    Engine& m_engine;
};


void addPromotions(Engine& engine) {
    if (PromotionalSplashScreenController::isCreated(engine))
        return;
    auto& catalogue = engine.createObject("PromotionalSplashes").addComponent<PromotionalSplashScreenController>();
    // Without the content file the controller still exists, and its lists are left alone.
    if (std::optional<JsonValue> content = loadContentFile(engine.resources(), "promotions")) {
        PromotionLists lists = readPromotions(*content, engine.settings());
        catalogue.featuredGamesList = std::move(lists.featured);
        catalogue.hotGamesList = std::move(lists.hotGames);
    }
}

} // namespace

// Each call puts a new adapter in place of the earlier one; no state is lost, as it holds only a
// reference to the engine.
void registerMenuLedger(Engine& engine) { MenuServices::of(engine).ledger = std::make_unique<HubLedger>(engine); }

void addShellManagers(Engine& engine) {
    registerMenuLedger(engine);
    if (!RateUsController::isCreated(engine))
        engine.createObject("RateUsController").addComponent<RateUsController>();
    addPromotions(engine);
}

} // namespace vexo
