/*
 * Plays the window's slide-in and handles its buttons. awake notes where the bars rest, onEnable
 * slides them from there, and onDisable puts them back so that the next showing starts alike. No
 * and the Escape key share one way out, closeDialog, while Yes opens the store link and leaves the
 * window open.
 */
#include "ui/rate_us_screen.h"

#include "core/constants.h"
#include "platform/input/input.h"
#include "platform/tween/tween_to.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"

namespace vexo {

void closeDialog(Component& dialog) {
    playButtonClick(dialog.engine());
    dialog.engine().destroy(dialog.gameObject(), RateUsScreen::kCloseDelay);
}

// Has to read the positions before the first slide; read later, they would be those of a bar
// already moved, and onDisable would restore the wrong place.
void RateUsScreen::awake() {
    if (top)
        defaultTopPos = top->anchoredPosition();
    if (bottom)
        defaultBottomPos = bottom->anchoredPosition();
    if (hotGames)
        defaultHotGamesPos = hotGames->anchoredPosition();
}

void RateUsScreen::onEnable() {
    if (textDesc)
        textDesc->setActive(false);
    if (desc)
        desc->text = kMessage;
    // Without a top bar nothing slides, and the message stays hidden because only the top bar's
    // arrival shows it.
    if (!top)
        return;
    Sequence sequence = tween::sequence(*this);
    // The hot games slide starts from the top bar's completion and is not part of the sequence, so
    // it overlaps the bottom bar's: the top arrives at 0.3 s, the hot games at 0.3 + 0.8 = 1.1 s,
    // the bottom at 0.3 + 1.1 = 1.4 s.
    sequence.append(tween::anchorPos(*top, {40, -160}, 0.3f).onComplete([this] {
        if (textDesc)
            textDesc->setActive(true);
        if (hotGames)
            tween::anchorPos(*hotGames, {0, -54}, 0.8f).setEase(Ease::OutBounce);
    }));
    if (bottom)
        sequence.append(tween::anchorPos(*bottom, {0, 29}, 1.1f).setEase(Ease::InOutBounce));
}

void RateUsScreen::onDisable() {
    restoreSlides(engine(), {{top.get(), defaultTopPos}, {bottom.get(), defaultBottomPos},
                             {hotGames.get(), defaultHotGamesPos}});
    if (textDesc)
        textDesc->setActive(false);
    if (desc)
        desc->text = kMessage;
}

void RateUsScreen::update() {
    if (engine().service<Input>().getKeyDown(KeyCode::Escape))
        NoPressed();
}

void RateUsScreen::ExitClicked(const std::string& action) {
    playButtonClick(engine());
    if (action == "Cancel")
        showMainMenu(engine());
    else if (action == "MoreGames")
        engine().app().openURL(Constants::MORE_GAMES_LINK(engine()));
    else
        openDialogLink(engine(), action);
}

void RateUsScreen::YesPressed() { engine().app().openURL(Constants::RATE_US_LINK(engine())); }

void RateUsScreen::NoPressed() { closeDialog(*this); }

} // namespace vexo
