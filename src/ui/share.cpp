/*
 * Passes the game's name and store link to the share service. start has the plugin class loaded on
 * Android, and CallShare goes ahead only once the service reports the plugin as loaded, so start
 * must come first.
 */
#include "ui/share.h"

#include "core/constants.h"
#include "platform/services/share_service.h"

namespace vexo {

Share::Share() {
    field("title", title, Access::ReadOnly);
    field("content", content, Access::ReadOnly);
}

// Run again before each share, so the two read-only fields show the current constants. They are
// for display: CallToShare reads the constants itself.
void Share::setTexts() {
    title = Constants::GAME_NAME(engine());
    content = Constants::RATE_US_LINK(engine());
}

void Share::start() {
    setTexts();
    if (!engine().app().isAndroid())
        return;
    ShareService& plugin = engine().service<ShareService>();
    Debug::log(plugin.loadPluginClass() ? "sharePluginClass is not null" : "sharePluginClass is null");
}

void Share::CallToShare() {
    setTexts();
    CallShare(engine(), Constants::GAME_NAME(engine()), "Amazing", Constants::RATE_US_LINK(engine()));
}

void Share::CallShare(Engine& engine, const std::string& handline, const std::string& subject,
                      const std::string& text) {
    ShareService& plugin = engine.service<ShareService>();
    if (!plugin.pluginLoaded())
        return;
    Debug::log("share call start");
    plugin.share(handline, subject, text);
    Debug::log("share call end");
}

} // namespace vexo
