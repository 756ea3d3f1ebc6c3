#pragma once
// The missions file's "Ads" object: an ad network id for each of twelve screens or moments.
// -1 means no ad; the ids are stored as given, without a range check.
#include <cstdint>

namespace vexo {

class VexoMap;

class AdsParser {
public:
    // Overlays the table from `ads`: each key the map contains sets its property to the
    // map's integer value, -1 when it is null or does not convert. Keys it lacks keep what
    // an earlier load set. A missing map logs and changes nothing.
    void SetInitials(const VexoMap* ads);

    int32_t MainMenu() const { return m_mainMenu; }
    int32_t LevelSelection() const { return m_levelSelection; }
    int32_t MissionSelection() const { return m_missionSelection; }
    int32_t StoreSelection() const { return m_storeSelection; }
    int32_t LoadingGamePlay() const { return m_loadingGamePlay; }
    int32_t Pause() const { return m_pause; }
    int32_t GameOver() const { return m_gameOver; }
    int32_t LevelClear() const { return m_levelClear; }
    int32_t Replay() const { return m_replay; }
    int32_t Next() const { return m_next; }
    int32_t Exit() const { return m_exit; }
    int32_t Home() const { return m_home; }

private:
    int32_t m_mainMenu = -1;
    int32_t m_levelSelection = -1;
    int32_t m_missionSelection = -1;
    int32_t m_storeSelection = -1;
    int32_t m_loadingGamePlay = 0;
    int32_t m_pause = 0;
    int32_t m_gameOver = 1;
    int32_t m_levelClear = 1;
    int32_t m_replay = 0;
    int32_t m_next = 0;
    int32_t m_exit = 0;
    int32_t m_home = 0;
};

} // namespace vexo
