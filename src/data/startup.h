#pragma once
// The start screen that keeps a short list of content files up to date. Each file has a
// version document on the device ("<name>.xml", its number also stored under
// "<name>_version"); a newer remote document replaces it. A file without one is fetched
// as a missions file instead: it goes to the mission catalogue and is kept as
// "<name>.txt". Files are processed one at a time, each continuing with the next, except
// after a missions file or an error, when the action button takes over.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vexo {

class StartUp : public Component {
public:
    StartUp();
    // Version documents are a few bytes; missions files are capped as at the splash.
    static constexpr std::size_t kMaxVersionBytes = 64 * 1024;

    std::vector<std::string> url;
    std::string fileURL;
    std::string fileName;
    std::vector<std::string> files;
    // The last device path built.
    std::string filePath;
    Ref<Text> progress;
    Ref<Image> bar;
    int counter = 0;
    // "refresh" or "next".
    std::string action;
    Ref<Button> ActionButton;
    Ref<Image> waitingbar;
    // What "next" loads: the scene after this one in the start-up order.
    std::string nextScene = "Splash";

    void start() override;
    void update() override;

    void BtnAction();
    void chkFile();
    // Shows "Version : " and the document's version text; returns its number.
    std::optional<int> readingXml(std::string_view file);

private:
    Routine versionCheck(std::string address);
    Routine updateDownload(std::string address);
    Routine missionsDownload(std::string address);

    // The data-folder path of this file with `extension`, kept in filePath; nothing
    // (logged) when the file name cannot name a file there.
    std::optional<std::string> relativePath(std::string_view extension);
    void showStatus(std::string_view what);
    void showFetchError();
    void setBarFill();
};

} // namespace vexo
