/*
 * Fades an image's alpha frame by frame and uses that to cover the opening of a menu. The fade
 * runs as a routine of the fader itself, so fadeIntoMenu does not await it but waits the same
 * length of time alongside.
 */
#include "platform/combat/ui_fader.h"

#include "platform/combat/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace vexo {

UIFader::UIFader() { field("alpha", [this] { return alpha(); }); }

float UIFader::alpha() const {
    auto* image = gameObject().getComponent<Image>();
    return image && image->drawn() ? image->color.a : 0.0f;
}

void UIFader::Fade(FadeDir direction, float duration) {
    // A new fade replaces a running one; two at once would both write the alpha.
    stopRoutine("Fade");
    startRoutine("Fade", run(direction, duration));
}

Routine UIFader::run(FadeDir direction, float duration) {
    auto* image = gameObject().getComponent<Image>();
    if (!image)
        co_return;
    image->raycastTarget = false;
    image->setDrawn(true);
    const float from = direction == FadeDir::Out ? 0.0f : 1.0f;
    const float to = 1.0f - from;
    // Fading out over 0.5 seconds, t = 0.2 gives alpha 0.4. A duration of zero skips the loop and
    // sets the end value at once.
    for (float t = 0.0f; t < duration; t += engine().time().deltaTime) {
        image->color.a = lerp(from, to, duration > 0.0f ? t / duration : 1.0f);
        co_await nextFrame();
    }
    image->color.a = to;
    if (to == 0.0f)
        image->setDrawn(false);
}

Routine fadeIntoMenu(Engine& engine, std::string menu, float fade) {
    MenuManager* menus = engine.findObjectOfType<MenuManager>();
    if (!menus)
        co_return;
    // Copied because the manager may not outlive the wait below.
    const Ref<UIFader> fader = menus->fader;
    if (fader) {
        fader->Fade(UIFader::FadeDir::Out, fade);
        co_await seconds(fade);
    }
    // The menu manager may have gone with its scene during the fade.
    if (MenuManager* still = engine.findObjectOfType<MenuManager>())
        still->showMenu(menu, MenuManager::Others::Keep);
    if (fader)
        fader->Fade(UIFader::FadeDir::In, fade);
}

} // namespace vexo
