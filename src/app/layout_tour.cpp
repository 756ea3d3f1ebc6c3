/*
 * Plays through the menu scene and the fight at each tour screen size and gathers what the layout
 * audit finds. Each size gets one Tour, which launches a fresh engine per scene, brings up one
 * screen, panel or window after another, lets it settle and audits it. The order matters, because
 * what is shown is put away before the next thing opens, so that an audit does not see leftovers.
 * Findings of all sizes go into one shared list.
 */
#include "app/layout_tour.h"

#include <functional>
#include <memory>
#include <set>

#include "core/game_controller.h"
#include "platform/combat/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/screen_shape.h"
#include "scenes/common/layout.h"
#include "scenes/game/game_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/menu/menu_screens.h"
#include "ui/pop_up_base.h"
#include "ui/rate_us_controller.h"
#include "ui/main_menu_ui_controller.h"
#include "ui/ui_pop_up_manager.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Rounded to whole frames: 4 seconds are 120 frames, and kFrame itself is one. Without the 0.5 a
// quotient just under a whole number would lose a frame.
void settle(Engine& e, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
        e.step(kFrame);
}

// The tour at one screen size. menus() and fight() share `seen`, so a finding with the same words
// in both scenes is listed once, under the place where it came up first.
struct Tour {
    const TextMeasure& measure;
    TourScreen size;
    std::vector<std::string>& findings;
    std::set<std::string> seen; // what lies under a popup is the screen's, reported once

    std::unique_ptr<Engine> launch(const char* scene) {
        auto e = std::make_unique<Engine>();
        // Set before the scene loads, so that anything laid out during the load already has this
        // shape.
        e->service<Input>().setScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
        registerGameScenes(*e);
        e->loadScene(scene);
        e->applyPendingLoads();
        settle(*e, 1.0);
        return e;
    }

    void audit(Engine& e, const std::string& shown) {
        LayoutAuditOptions options;
        options.measure = measure;
        options.keepFree.push_back(bannerPlace(e.service<ScreenShape>().canvasSize()));
        const std::string lead = std::to_string(size.width) + "x" + std::to_string(size.height) + " " + shown + ": ";
        // Compared without the lead, which differs for each thing shown and would make every
        // repeat look new.
        for (const std::string& f : auditLayout(e, options))
            if (seen.insert(f).second)
                findings.push_back(lead + f);
    }

    // Shows something over the current screen, audits, and takes it away again.
    void over(Engine& e, const std::string& shown, const std::function<GameObject*()>& open) {
        GameObject* window = open();
        if (!window) {
            // A window that does not open is itself a finding, so a broken opener cannot pass as a
            // screen without faults.
            findings.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + shown +
                               ": missing");
            return;
        }
        settle(e, 2.0);
        audit(e, shown);
        e.destroy(*window);
        // Runs a single frame after the removal, before the next window is opened.
        settle(e, kFrame);
    }

    void menus() {
        std::unique_ptr<Engine> e = launch(kMainMenuScene);
        auto* handler = e->findObjectOfType<UIScreensHandler>();
        if (!handler)
            return;
        for (const MenuScreen& screen : menuScreens()) {
            handler->setScreen(screen.id);
            settle(*e, 4.0); // the slides of the dialogs end
            audit(*e, std::string(kMainMenuScene) + "/" + screen.objectName);
        }
        // The loop leaves the last screen of the list open; the panels and windows below are
        // audited over the main menu instead.
        handler->setScreen(ScreenId::MainMenu);
        settle(*e, 1.0);
        GameController& hub = GameController::Instance(*e);
        UIPopUpManager* popups = hub.uiPopUpManager.get();
        if (auto* mainMenu = e->findObjectOfType<MainMenuUIController>(); mainMenu && mainMenu->watchAdPanel) {
            mainMenu->watchAdPanel->setActive(true);
            settle(*e, 1.0);
            audit(*e, "WatchAdPanel");
            mainMenu->watchAdPanel->setActive(false);
        }
        if (!popups)
            return;
        for (const char* bar : {"SmallPopUp", "MediumPopUp", "LargePopUp"}) {
            auto record = std::make_shared<PopUpBase>();
            record->title = "NOTICE";
            record->description = "Your progress is saved on this device.";
            record->isCancelBtn = true;
            popups->ShowPopUp(bar, record);
            settle(*e, 1.0);
            audit(*e, bar);
            // The bars are found by path and hidden, not destroyed as over() does with its
            // windows.
            if (GameObject* shown = e->find(std::string("PopUps/") + bar))
                shown->setActive(false);
        }
        over(*e, "CongratsScreen", [&] { return popups->InitAndGetRewardPopup(); });
        over(*e, "NotEnoughCashUI", [&] { return popups->InitNotEnoughCashPopUp(); });
        over(*e, "RateUsWindow", [&]() -> GameObject* {
            RateUsController* rateUs = hub.rateUsController.get();
            GameObject& parent = handler->gameObject();
            // showWindow may give nothing on early calls, so it is asked up to showAfter + 2
            // times: with showAfter at 3, `i` runs from 0 to 4. Without a controller the loop is
            // skipped, and over() reports the window as missing.
            for (int i = 0; rateUs && i <= rateUs->showAfter + 1; ++i)
                if (GameObject* window = rateUs->showWindow(parent))
                    return window;
            return nullptr;
        });
    }

    void fight() {
        std::unique_ptr<Engine> e = launch(kGameScene);
        // Comes on top of the second that launch() has already run.
        settle(*e, 5.0); // the countdown ends and the fight runs
        audit(*e, std::string(kGameScene) + "/Fight");
        auto* kit = e->findObjectOfType<MenuManager>();
        if (!kit)
            return;
        for (const MenuManager::Menu& menu : kit->menus()) {
            if (!menu.screen || menu.name == "TouchScreenControls")
                continue;
            kit->showMenu(menu.name);
            settle(*e, 10.0); // the level-complete screen's badge has left to the top
            audit(*e, std::string(kGameScene) + "/" + menu.name);
        }
        if (GameObject* store = e->find("InGameStore")) {
            // Opened by the name of the message, so the compiler will not notice if the receiver's
            // method is renamed.
            store->sendMessage("Open");
            settle(*e, 1.0);
            audit(*e, std::string(kGameScene) + "/InGameStore");
        }
    }
};

} // namespace

// `y` grows upwards, so the top edge is at canvas.y. A place of 640 x 100 on a canvas of 1280 x
// 720 starts at x 320, y 620.
Rect bannerPlace(Vec2 canvas) {
    const Vec2 size = layout::kBannerPlace;
    return {(canvas.x - size.x) * 0.5f, canvas.y - size.y, size.x, size.y};
}

std::vector<std::string> auditEveryScreen(const TextMeasure& measure) {
    std::vector<std::string> findings;
    for (const TourScreen& size : kTourScreens) {
        // Each size starts with an empty `seen`, so a fault that shows at two shapes gives two
        // lines.
        Tour tour{measure, size, findings, {}};
        tour.menus();
        tour.fight();
    }
    return findings;
}

} // namespace vexo
