#pragma once
// The settings asset "GameSettings" of the resources: time scale and frame rate for the
// fighting scenes, and the music and effect volumes of the sound-effect player.
#include <optional>
#include <string_view>

namespace vexo {

class Resources;

struct GameSettings {
    float timeScale = 1.0f;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    // Nothing when the asset is missing or is not a JSON object (with a log line). A field
    // of the wrong kind or out of range keeps its default, with a log line.
    static std::optional<GameSettings> load(const Resources& resources);
    static std::optional<GameSettings> parse(std::string_view text);
};

} // namespace vexo
