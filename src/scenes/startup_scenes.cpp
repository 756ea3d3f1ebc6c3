/*
 * Builds the start-up scenes and registers each builder under its scene's name. Every builder
 * makes a canvas with the backdrop and title, adds its progress display, connects that to the
 * component that drives it, and finishes with the persistent managers. The builders share no state
 * beyond the engine and the list of content files, so each scene can be the first one of a run.
 */
#include "scenes/startup_scenes.h"

#include <string>
#include <vector>

#include "core/loading_game_ui.h"
#include "data/splash_sequence.h"
#include "data/startup.h"
#include "scenes/common/persistent_managers.h"
#include "platform/ui/canvas.h"
#include "scenes/common/layout.h"

namespace vexo {

namespace {

// The content files the updater keeps current; their documents are "<name>.xml" under
// the "ContentUpdateUrl" address.
const std::vector<std::string> kContentFiles = {"levels", "weapons", "characters"};

// The game's name over the start-up screens, so the first seconds of a launch say what starts.
void gameTitle(Engine& engine, GameObject& canvas) {
    layout::text(engine, "Title", canvas, layout::at(0, 72, {800, 160}), "VEXO", 96);
}

void buildSplash(Engine& engine) {
    GameObject& canvas = createCanvas(engine);
    layout::backdrop(engine, canvas);
    gameTitle(engine, canvas);
    layout::text(engine, "Status", canvas, layout::at(0, -176, {800, 40}), "Checking for new missions...");

    Image& fill = layout::bar(engine, "LoadingSlider", canvas, layout::at(0, -216, {800, 24}));
    // The slider goes on the bar's outer object, the parent of the fill image that layout::bar
    // returns.
    Slider& slider = fill.gameObject().parent()->addComponent<Slider>();
    // The slider only displays progress, so the player cannot drag it.
    slider.interactable = false;
    // Capturing fill by reference captures the Image it refers to, not the local name, so the
    // lambda still works after this function has returned, for as long as the Image exists.
    slider.onValueChanged.connect(Ref<Object>(fill), [&fill](float value) { fill.setFillAmount(value); });

    GameObject& managerObject = engine.createObject("SplashLoadingManager");
    SplashLoadingManager& manager = managerObject.addComponent<SplashLoadingManager>();
    manager.loadingSlider = Ref<Slider>(slider);
    managerObject.addComponent<SplashSequence>().manager = Ref<SplashLoadingManager>(manager);

    addPersistentManagers(engine);
}

void buildLoadingMenu(Engine& engine) {
    GameObject& canvas = createCanvas(engine);
    layout::backdrop(engine, canvas);
    gameTitle(engine, canvas);
    GameObject& screen = layout::group(engine, "Loading", canvas).gameObject();
    layout::text(engine, "LoadingText", screen, layout::at(0, -136, {600, 40}), "Loading...", layout::kButtonText);
    Image& bar = layout::bar(engine, "LoadingBar", screen, layout::at(0, -180, {800, 24}));
    screen.addComponent<LoadingGameUI>().loadingBar = Ref<Image>(bar);
    addPersistentManagers(engine);
}

void buildContentUpdater(Engine& engine) {
    GameObject& canvas = createCanvas(engine);
    layout::backdrop(engine, canvas);
    gameTitle(engine, canvas);
    Text& progress = layout::text(engine, "Progress", canvas, layout::at(0, -80, {900, 40}), "", 26);
    Image& bar = layout::bar(engine, "Bar", canvas, layout::at(0, -130, {800, 24}));
    Image& waitingImage = layout::image(engine, "WaitingBar", canvas, layout::at(0, -170, {48, 48}), "waiting");

    Button& button = layout::button(engine, "ActionButton", canvas, layout::at(0, -250, {280, 72}), "Continue");

    StartUp& updater = canvas.addComponent<StartUp>();
    // Nothing is put between address and name, so the setting must end in its own separator: a
    // value ending in "content/" gives "content/levels.xml".
    const std::string base = engine.settings().getString("ContentUpdateUrl");
    for (const std::string& name : kContentFiles) {
        // Both lists grow together, so a file and its address share one index.
        updater.files.push_back(name);
        updater.url.push_back(base + name + ".xml");
    }
    updater.progress = Ref<Text>(progress);
    updater.bar = Ref<Image>(bar);
    updater.waitingbar = Ref<Image>(waitingImage);
    updater.ActionButton = Ref<Button>(button);
    layout::onClick(button, updater, &StartUp::BtnAction);
    addPersistentManagers(engine);
}

} // namespace

void registerStartupScenes(Engine& engine) {
    engine.registerScene(kContentUpdaterScene, buildContentUpdater);
    engine.registerScene("Splash", buildSplash);
    engine.registerScene("MainMenu", buildLoadingMenu);
}

} // namespace vexo
