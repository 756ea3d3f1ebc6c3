#pragma once
// The hub every part of the game reaches: the player's choice of mission and level, the
// stored progress, and a weak reference to each long-lived manager, filled in by the
// manager itself when it is created.
#include <string>

#include "core/singleton.h"

namespace vexo {

class SoundController;
class ScoreManager;
class StoreManager;
class WeaponManagerStore;
class AchievementsManager;
class DailyLoginManager;
class DailyBonusManager;
class CustomNotificationManager;
class GameSceneController;
class DailyTaskManager;
class EventManager;
class VexoAdsManager;
class UIPopUpManager;
class RateUsController;
class VexoGameDataLoaderInspector;
class PromotionalSplashScreenController;
class VexoCharacterManager;

class GameController : public Singleton<GameController> {
public:
    GameController();
    static constexpr const char* kProgressKey = "unlockedMissions";

    int SelectedMission = 1;
    int SelectedLevel = 1;
    int unlockedMissions = 0;
    int unlockedLevels = 0;
    int totalLevels = 20;
    Ref<SoundController> soundController;
    Ref<ScoreManager> scoreManager;
    Ref<StoreManager> storeManager;
    Ref<WeaponManagerStore> weaponManager;
    Ref<AchievementsManager> achievementManager;
    Ref<DailyLoginManager> dailyLoginManager;
    Ref<DailyBonusManager> dailyBonusManager;
    Ref<CustomNotificationManager> customNotificationManager;
    Ref<GameSceneController> gameSceneController;
    Ref<DailyTaskManager> taskManager;
    Ref<EventManager> eventManager;
    Ref<VexoAdsManager> adsManager;
    bool shopOpened = false;
    Ref<UIPopUpManager> uiPopUpManager;
    Ref<RateUsController> rateUsController;
    Ref<VexoGameDataLoaderInspector> vexoGameDataLoader;
    Ref<PromotionalSplashScreenController> promotionalSplashes;
    Ref<VexoCharacterManager> vexoCharacterManager;

    void start() override;

    int getUnlockedMissions();
    int getUnlockedLevels();
    // After a won level: 0 nothing changed, 1 next level unlocked, 2 next mission reached.
    int UnlockNextStage();

private:
    struct Progress {
        int mission;
        int level;
    };
    // The stored progress; a text that does not parse is repaired to "1_1".
    Progress readProgress();
    std::string storedProgressOrNull() const;
};

} // namespace vexo
