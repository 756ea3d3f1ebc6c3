#pragma once
// Facts and settings of the running application that game code may read or set.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

enum class RuntimePlatform { Desktop, Android };

class AppFacts {
public:
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string productName = "Vexo";
    std::string packageIdentifier = "com.vexo.game";
    int targetFrameRate = -1;      // -1: the front end's own pacing
    bool screenNeverSleeps = false;
    std::filesystem::path dataFolder;

    bool isAndroid() const { return platform == RuntimePlatform::Android; }

    // Opens an http or https address with the system's handler. Anything else is refused
    // with a log line, since an address from data must never start arbitrary programs.
    bool openURL(std::string_view url);
    // http or https, with no blanks or control characters.
    static bool isOpenableUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    // The front end decides how an address is opened; headless runs only record it.
    void setUrlOpener(std::function<void(const std::string&)> opener) { m_opener = std::move(opener); }

    void quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

private:
    std::vector<std::string> m_openedUrls;
    std::function<void(const std::string&)> m_opener;
    bool m_quitRequested = false;
};

} // namespace vexo
