#pragma once
// The share sheet stand-in behind the Android bridge. The share plugin's class loads only
// on the Android platform (the desktop has no bridge); once loaded, each share is recorded
// in order so the debug view, the driver and tests can see what would have been shared.
#include <string>
#include <vector>

namespace vexo {

class Engine;

struct SharedItem {
    std::string headline;
    std::string subject;
    std::string text;
};

class ShareService {
public:
    explicit ShareService(Engine& engine) : m_engine(engine) {}

    // The plugin class; false (and nothing loaded) off Android.
    bool loadPluginClass();
    bool pluginLoaded() const { return m_loaded; }
    // The plugin's static "share"; ignored while the class is not loaded.
    void share(std::string headline, std::string subject, std::string text);
    const std::vector<SharedItem>& shared() const { return m_shared; }

private:
    Engine& m_engine;
    bool m_loaded = false;
    std::vector<SharedItem> m_shared;
};

} // namespace vexo
