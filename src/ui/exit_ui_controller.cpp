/*
 * Slides the dialog's panels in as one tween sequence when it is enabled and puts them back when
 * it is disabled. The resting positions are taken in awake, so that must run before the first
 * slide.
 */
#include "ui/exit_ui_controller.h"

#include "platform/tween/tween_to.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"
#include "ui/rate_us_screen.h"

namespace vexo {

void ExitUIController::awake() {
    if (bottomBtns)
        bottomDefaultPos = bottomBtns->anchoredPosition();
    if (topBar)
        TopBarDefaultPos = topBar->anchoredPosition();
    if (hotGames)
        hotGamesDefaultPos = hotGames->anchoredPosition();
}

void ExitUIController::onEnable() {
    requestInterstitial(engine(), "Exit");
    if (description)
        if (auto* question = description->gameObject().getComponent<Text>())
            question->text = kQuestion;
    // The top bar leads the sequence and its end reveals the question, so without it no panel
    // slides and the description is not activated.
    if (!topBar)
        return;
    Sequence sequence = tween::sequence(*this);
    // The steps run one after another: the top bar until 0.6 s, a pause until 1.6 s, the hot games
    // until 2.2 s and the bottom buttons until 3.0 s.
    sequence.append(tween::anchorPos(*topBar, {topBar->anchoredPosition().x, -220}, 0.6f)
                        .setEase(Ease::OutBounce)
                        .onComplete([this] {
                            if (description)
                                description->gameObject().setActive(true);
                        }));
    sequence.appendInterval(1.0f);
    if (hotGames)
        sequence.append(tween::anchorPos(*hotGames, {0, hotGames->anchoredPosition().y}, 0.6f).setEase(Ease::OutBounce));
    if (bottomBtns)
        sequence.append(
            tween::anchorPos(*bottomBtns, {bottomBtns->anchoredPosition().x, 160}, 0.8f).setEase(Ease::OutBounce));
}

void ExitUIController::onDisable() {
    // Hidden again so that the next showing reveals it only after the top bar has landed.
    if (description)
        description->gameObject().setActive(false);
    restoreSlides(engine(), {{bottomBtns.get(), bottomDefaultPos}, {topBar.get(), TopBarDefaultPos},
                             {hotGames.get(), hotGamesDefaultPos}});
}

void ExitUIController::ExitClicked(const std::string& action) {
    if (action == "Cancel")
        showMainMenu(engine());
    else
        openDialogLink(engine(), action);
    playButtonClick(engine());
}

void ExitUIController::YesPressed() { engine().app().quit(); }

void ExitUIController::NoPressed() { closeDialog(*this); }

} // namespace vexo
