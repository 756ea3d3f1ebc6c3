#pragma once
// The rules of a stage over the kit's events, bound once by the stage's builder:
// - the fight is on only between the countdown's end and the end of play;
// - the last wave cleared wins the stage, unless the stage is already lost (a time-out or
//   a death that was not continued);
// - the player's death stops the clock and opens the game over;
// - a continue revives the player, gives back the time spent dead (and more after a
//   time-out, as `retryGame` says), closes "GameOver" and readies the save-me panel for the
//   next death; giving up runs the final game over.
namespace vexo {

class GameSceneController;
class MenuManager;
class RetryUIController;

void bindStageRules(GameSceneController& stage, RetryUIController& saveMe, MenuManager& menus);

// The stage is in play: started, neither lost nor won.
bool stageInPlay(const GameSceneController& stage);

} // namespace vexo
