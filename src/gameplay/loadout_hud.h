#pragma once
// The loadout's part of the fight's interface: the consumables' counts as the ledger
// holds them, the gun's ammunition (clip / left for the stage) and reload bar, the shield
// bar over the health bar, the throw button shown only while there are grenades, and a
// short notice when a use is refused. It reads the ledger and the player every frame
// after the fight has run, so a count follows the ledger in the frame it changed.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/base/signal.h"

namespace vexo {

enum class INPUTACTION;
class FightLoadout;
class Image;
class Slider;
class Text;

class LoadoutHud : public Component {
public:
    // Each count may be shown in several places (the HUD and the touch controls).
    std::vector<Ref<Text>> mediPackCountText;
    std::vector<Ref<Text>> missileCountText;
    std::vector<Ref<Text>> airStrikeCountText;
    std::vector<Ref<Text>> grenadeCountText;
    std::vector<Ref<GameObject>> grenadeButtons;
    Ref<Text> ammoText;
    Ref<Image> reloadBar;
    Ref<Slider> shieldSlider;
    Ref<Text> notice;
    float noticeSeconds = 1.5f;
    // The HUD's buttons hide while the touch controls, which carry the same actions, show.
    Ref<GameObject> hudButtons;
    Ref<GameObject> touchControls;

    LoadoutHud();
    void start() override;
    void lateUpdate() override;

    // A HUD button's press: the same action as its key.
    void press(INPUTACTION action);
    void showNotice(const std::string& text);
    void HideNotice();

private:
    // The player's loadout, which a stage may place after the HUD starts.
    void findLoadout();

    struct Shown {
        int medi = -1, missiles = -1, airStrikes = -1, grenades = -1, clip = -1, total = -1;
    };
    Ref<FightLoadout> m_loadout;
    Shown m_shown;
};

} // namespace vexo
