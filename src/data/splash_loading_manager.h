#pragma once
// The splash screen's choice of missions file for the run: a fetched copy when its
// "Version" is higher than the built-in "MissionsMeta/MissionsDownloaded", else a built-in
// copy. It fills the mission catalogue once, then moves on to "MainMenu".
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/slider.h"

namespace vexo {

class VexoMap;

class SplashLoadingManager : public Component {
public:
    SplashLoadingManager();
    static constexpr const char* kDownloadedAsset = "MissionsMeta/MissionsDownloaded";
    static constexpr const char* kVersionKey = "MissionVersion";
    static constexpr const char* kLanguageKey = "Language";

    // When true a fetched copy is ignored and "MissionsMeta/Missions" is read.
    bool checkFromLocalRepo = false;
    Ref<Slider> loadingSlider;

    static bool isCreated(Engine& engine);

    void awake() override;
    void start() override;

    void download(std::string url);
    void callToCheckLocally();
    void loadScene();
    void setLanguage();

private:
    Routine fetch(std::string url);
    void compareAndRead(const std::string& fetchedText, const VexoMap& fetched,
                        const std::optional<std::string>& builtIn);
    // A fetched copy that is not taken: the built-in "MissionsMeta/MissionsDownloaded",
    // or "MissionsMeta/Missions" when that asset is missing.
    void readNotAdopted(const std::optional<std::string>& builtIn);
    void setBar(float value);
};

} // namespace vexo
