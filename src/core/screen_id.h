#pragma once
// The numbered screens of the main menu scene. The number is the screen's index in the
// screen handler's list and is what stored state and the driver's `screen` answer speak,
// so the values never change. The scene's table (scenes/menu/menu_screens.h) declares
// each screen's name, routes and builder, and how many there are.
namespace vexo {

enum class ScreenId : int {
    MainMenu = 0,
    MissionSelection = 1,
    LevelSelection = 2,
    Settings = 3,
    ExitDialog = 4,
    Loading = 5,
    Store = 6,
    CharacterSelection = 7,
    WeaponSelection = 8,
    DailyLoginSpin = 9,
    DailyTasks = 10,
    DailyBonus = 11,
    Promotions = 12,
    Achievements = 13,
};

constexpr int toInt(ScreenId id) { return static_cast<int>(id); }

} // namespace vexo
