#pragma once
// A named sound effect or music track of the sound-effect player: one of its clips is
// chosen at random each time it plays.
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vexo {

struct AudioItem {
    std::string name;
    float volume = 1.0f;
    float MinTimeBetweenCall = 0.0f; // seconds of game time between positional plays
    bool loop = false;
    std::vector<ClipRef> clip;
    // Game time of the last positional play; an item never played may always play.
    float lastTimePlayed = -std::numeric_limits<float>::infinity();
};

} // namespace vexo
