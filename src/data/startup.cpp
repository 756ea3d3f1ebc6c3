/*
 * Walks a list of content files and brings them up to date one by one. chkFile() picks the next
 * file and starts a single routine for it: versionCheck() when its version document is on the
 * device, missionsDownload() otherwise. versionCheck() either hands over to updateDownload() or
 * returns to chkFile(), as does a finished update. The routines read the shared fileName and
 * counter after their waits, so two of them must not run side by side. BtnAction() acts on
 * whatever the action string was last set to.
 */
#include "data/startup.h"

#include "data/content_updater_version.h"
#include "data/mission_reader.h"
#include "data/vexo_value.h"
#include "platform/engine/engine.h"
#include "platform/files/data_files.h"
#include "platform/input/input.h"
#include "platform/net/web_service.h"

namespace vexo {

namespace {

std::string percentText(float fraction) {
    return floatText(fraction * 100.0f);
}

std::string versionKey(std::string_view fileName) {
    return std::string(fileName) + "_version";
}

// Whether a finished fetch can be used, and why not.
Status checkFetch(const WebRequest& request, std::size_t maxBytes) {
    if (!request.error().empty())
        return Failure{request.error()};
    // The limit itself still passes: with kMaxVersionBytes, 65536 bytes are accepted and 65537
    // refused.
    if (request.text().size() > maxBytes)
        return Failure{"response of " + std::to_string(request.text().size()) + " bytes is over the limit of " +
                       std::to_string(maxBytes)};
    return {};
}

} // namespace

StartUp::StartUp() {
    field("url", url);
    field("fileURL", fileURL);
    field("fileName", fileName);
    field("files", files);
    field("filePath", filePath);
    field("progress", progress);
    field("bar", bar);
    field("counter", counter);
    field("action", action);
    field("ActionButton", ActionButton);
    field("waitingbar", waitingbar);
    field("nextScene", nextScene);
}

void StartUp::start() {
    if (url.size() != files.size())
        Debug::logWarning("StartUp :: " + std::to_string(files.size()) + " files but " + std::to_string(url.size()) +
                          " addresses; a file without one fails its fetch");
    chkFile();
    engine().setTimeScale(1.0f);
}

void StartUp::update() {
    if (engine().service<Input>().getKeyUp(KeyCode::Escape))
        engine().app().quit();
}

// Before chkFile() has set an action the string may match neither word, and the press then does
// nothing. A refresh starts again from the first file, not from the one that failed.
void StartUp::BtnAction() {
    if (action == "next") {
        engine().loadScene(nextScene);
    } else if (action == "refresh") {
        // A fetch still running belongs to the round being replaced.
        stopAllRoutines();
        counter = 0;
        chkFile();
    }
}

// Loops only past files whose names give no usable path; once a routine is started it returns, and
// that routine decides whether to call back. With the list used up, the button's action becomes
// "next".
void StartUp::chkFile() {
    while (counter < static_cast<int>(files.size())) {
        const size_t index = static_cast<size_t>(counter);
        fileName = files[index];
        fileURL = index < url.size() ? url[index] : std::string();
        // Raised before the fetch, so counter is the one-based number of the current file: it is 1
        // while index 0 is being fetched, which is what showStatus() prints.
        ++counter;
        action = "refresh";
        const std::optional<std::string> versionPath = relativePath(".xml");
        if (!versionPath) {
            Debug::logWarning("StartUp :: \"" + fileName + "\" cannot be kept in the data folder; skipped");
            continue;
        }
        if (DataFiles(engine().app().dataFolder).exists(*versionPath))
            startRoutine(versionCheck(fileURL));
        else
            startRoutine(missionsDownload(fileURL));
        Debug::log("started ");
        return;
    }
    action = "next";
}

// The returned number can be empty even when the document was read, as the text and the number are
// separate parts of ContentVersion.
std::optional<int> StartUp::readingXml(std::string_view file) {
    std::optional<ContentVersion> version = readContentVersion(file);
    if (!version)
        return std::nullopt;
    if (progress)
        progress->text = "Version : " + version->text;
    return version->number;
}

Routine StartUp::versionCheck(std::string address) {
    WebRequest request = webRequests(engine()).get(address);
    while (!request.isDone()) {
        showStatus(" Checking Update... " + percentText(request.progress()) + "%");
        co_await nextFrame();
    }
    // From here on three things can make the check fail: a request error, an oversized answer, or
    // a document without a number. They share one exit, which leaves the round waiting for the
    // button.
    Status usable = checkFetch(request, kMaxVersionBytes);
    std::optional<int> fetched;
    if (usable) {
        if (std::optional<ContentVersion> version = readContentVersion(request.text()))
            fetched = version->number;
        if (!fetched)
            usable = Failure{"the remote version document of \"" + fileName + "\" has no version number"};
    }
    if (!usable) {
        Debug::logWarning("StartUp :: check of \"" + fileName + "\" failed: " + usable.error());
        showFetchError();
    } else {
        // A file with no saved number counts as 0, so a remote 1 starts an update. Stored 3
        // against remote 3 moves on to the next file.
        const int stored = engine().prefs().getInt(versionKey(fileName), 0);
        if (stored < *fetched) {
            // This routine's request is not passed on; updateDownload() fetches the same address
            // again and checks that answer afresh.
            startRoutine(updateDownload(fileURL));
            Debug::log("now " + std::to_string(*fetched) + "\tbefore " + std::to_string(stored));
        } else {
            showStatus(" Downloaded 100%");
            setBarFill();
            chkFile();
        }
    }
    Debug::log("vdfv " + (request.error().empty() ? request.text() : request.error()));
}

Routine StartUp::updateDownload(std::string address) {
    WebRequest request = webRequests(engine()).get(address);
    while (!request.isDone()) {
        Debug::log(floatText(request.progress()));
        showStatus(" Installing Update " + percentText(request.progress()) + "%");
        co_await nextFrame();
    }
    Status usable = checkFetch(request, kMaxVersionBytes);
    std::optional<ContentVersion> version;
    if (usable) {
        version = readContentVersion(request.text());
        if (!version || !version->number)
            usable = Failure{"the downloaded version document has no version number"};
    }
    // Checked before anything is kept, so the stored document and its number always agree.
    const std::optional<std::string> path = relativePath(".xml");
    if (usable && !(path && DataFiles(engine().app().dataFolder).writeText(*path, request.text())))
        usable = Failure{"the version document could not be stored"};
    if (!usable) {
        Debug::logWarning("StartUp :: update of \"" + fileName + "\" failed: " + usable.error());
        showFetchError();
        setBarFill();
        co_return;
    }
    showStatus(" Successfully Updated ... 100%");
    readingXml(request.text());
    // Saved after the document was written: when the write fails, the old number stays and a later
    // check can still find the remote one higher.
    engine().prefs().setInt(versionKey(fileName), *version->number);
    // Has to come last, because chkFile() moves fileName on to the next file and versionKey()
    // above still needs this one's.
    chkFile();
}

// Ends without calling chkFile(), so the action stays at the "refresh" set when the file was
// picked, whether the download worked or not.
Routine StartUp::missionsDownload(std::string address) {
    WebRequest request = webRequests(engine()).get(address);
    while (!request.isDone())
        co_await nextFrame();
    Status usable = checkFetch(request, MissionReader::kMaxFileBytes);
    if (usable) {
        Debug::log("vdfv " + request.text());
        const std::optional<std::string> path = relativePath(".txt");
        DataFiles dataFiles(engine().app().dataFolder);
        if (path && dataFiles.exists(*path))
            Debug::log("Exist");
        // Outside text: the catalogue takes it only whole, and only then is it kept.
        if (ReadStatus status = MissionReader::Instance(engine()).readChecked(request.text(), fileName); !status)
            usable = Failure{"not a missions file: " + status.error()};
        else if (!path || !dataFiles.writeText(*path, request.text()))
            Debug::logWarning("StartUp :: missions file \"" + fileName + "\" could not be kept on the device");
    }
    // A file that was accepted but could not be written does not come here, since the catalogue
    // already has its missions. A failed fetch or a refused text does, and gets the built-in
    // missions instead.
    if (!usable) {
        Debug::logWarning("StartUp :: missions download of \"" + fileName + "\" failed: " + usable.error());
        MissionReader::Instance(engine()).readBuiltIn(MissionReader::kBuiltInAsset);
    }
}

// Builds on the current fileName, so "Levels" with ".xml" gives "Levels.xml". The caller gets the
// relative form, which DataFiles expects, while filePath keeps the resolved one. An unusable name
// leaves filePath at its earlier value.
std::optional<std::string> StartUp::relativePath(std::string_view extension) {
    std::string relative = fileName + std::string(extension);
    std::optional<std::filesystem::path> full = DataFiles(engine().app().dataFolder).resolve(relative);
    if (!full)
        return std::nullopt;
    filePath = full->string();
    return relative;
}

// The text passed in brings its own leading space: counter 1 of 3 files with " Downloaded 100%"
// shows "1/3 Downloaded 100%".
void StartUp::showStatus(std::string_view what) {
    if (progress)
        progress->text = std::to_string(counter) + "/" + std::to_string(files.size()) + std::string(what);
}

void StartUp::showFetchError() {
    showStatus(" Check your internet connection!");
    // Set whether or not a button is attached, so the next BtnAction() restarts the round even if
    // no label could be changed.
    action = "refresh";
    if (ActionButton)
        if (Text* label = ActionButton->gameObject().getComponentInChildren<Text>(true))
            label->text = "Refresh";
}

// The fill counts in thirds: counter 1 gives about 0.33 and counter 3 gives 1.
void StartUp::setBarFill() {
    if (bar)
        bar->setFillAmount(static_cast<float>(counter) / 3.0f);
}

} // namespace vexo
