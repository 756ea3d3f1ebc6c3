#include "scenes/startup_scenes.h"

#include <string>
#include <vector>

#include "core/loading_game_ui.h"
#include "data/splash_sequence.h"
#include "data/startup.h"
#include "data/vexo_game_data_loader.h"
#include "data/vexo_game_data_loader_content.h"
#include "scenes/persistent_managers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

namespace {

constexpr Color kBackdrop{0.08f, 0.09f, 0.11f, 1.0f};
constexpr Color kTrack{0.22f, 0.24f, 0.28f, 1.0f};
constexpr Color kFill{0.95f, 0.62f, 0.12f, 1.0f};

// The content files the updater keeps current; their documents are "<name>.xml" under
// the "ContentUpdateUrl" address.
const std::vector<std::string> kContentFiles = {"levels", "weapons", "characters"};

struct Place {
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
};

GameObject& uiObject(Engine& engine, const char* name, GameObject& parent, Place place) {
    GameObject& object = engine.createObject<RectTransform>(name, &parent);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.setAnchors(place.anchor, place.anchor);
    rect.setAnchoredPosition(place.position);
    rect.setSizeDelta(place.size);
    return object;
}

GameObject& backdrop(Engine& engine, GameObject& canvas) {
    GameObject& object = engine.createObject<RectTransform>("Background", &canvas);
    static_cast<RectTransform&>(object.transform()).stretchToParent();
    object.addComponent<Image>().color = kBackdrop;
    return object;
}

Text& label(GameObject& object, std::string text, int fontSize) {
    Text& t = object.addComponent<Text>(std::move(text));
    t.fontSize = fontSize;
    return t;
}

// A track with a fill image over it, the fill starting empty.
Image& fillBar(Engine& engine, const char* name, GameObject& parent, Place place) {
    GameObject& track = uiObject(engine, name, parent, place);
    track.addComponent<Image>().color = kTrack;
    GameObject& fillObject = engine.createObject<RectTransform>("Fill", &track);
    static_cast<RectTransform&>(fillObject.transform()).stretchToParent();
    Image& fill = fillObject.addComponent<Image>();
    fill.color = kFill;
    fill.setFillAmount(0.0f);
    return fill;
}

void buildSplash(Engine& engine) {
    GameObject& canvas = createCanvas(engine);
    backdrop(engine, canvas);
    label(uiObject(engine, "Title", canvas, {{0.5f, 0.6f}, {}, {800, 160}}), "VEXO", 96);
    label(uiObject(engine, "Status", canvas, {{0.5f, 0.2f}, {0, 40}, {800, 40}}), "Checking for new missions...", 24);

    Image& fill = fillBar(engine, "LoadingSlider", canvas, {{0.5f, 0.2f}, {}, {800, 24}});
    Slider& slider = fill.gameObject().parent()->addComponent<Slider>();
    slider.interactable = false;
    slider.onValueChanged.addListener([fill = Ref<Image>(fill)](float value) {
        if (fill)
            fill->setFillAmount(value);
    });

    GameObject& managerObject = engine.createObject("SplashLoadingManager");
    SplashLoadingManager& manager = managerObject.addComponent<SplashLoadingManager>();
    manager.loadingSlider = Ref<Slider>(slider);
    managerObject.addComponent<SplashSequence>().manager = Ref<SplashLoadingManager>(manager);

    addPersistentManagers(engine);
}

void buildLoadingMenu(Engine& engine) {
    GameObject& canvas = createCanvas(engine);
    backdrop(engine, canvas);
    GameObject& screen = engine.createObject<RectTransform>("Loading", &canvas);
    static_cast<RectTransform&>(screen.transform()).stretchToParent();
    label(uiObject(engine, "LoadingText", screen, {{0.5f, 0.25f}, {0, 44}, {600, 40}}), "Loading...", 28);
    Image& bar = fillBar(engine, "LoadingBar", screen, {{0.5f, 0.25f}, {}, {800, 24}});
    screen.addComponent<LoadingGameUI>().loadingBar = Ref<Image>(bar);
    addPersistentManagers(engine);
}

void buildContentUpdater(Engine& engine) {
    GameObject& canvas = createCanvas(engine);
    backdrop(engine, canvas);
    Text& progress = label(uiObject(engine, "Progress", canvas, {{0.5f, 0.5f}, {0, 60}, {900, 40}}), "", 26);
    Image& bar = fillBar(engine, "Bar", canvas, {{0.5f, 0.5f}, {}, {800, 24}});
    GameObject& waiting = uiObject(engine, "WaitingBar", canvas, {{0.5f, 0.5f}, {0, -40}, {48, 48}});
    Image& waitingImage = waiting.addComponent<Image>("waiting");

    GameObject& buttonObject = uiObject(engine, "ActionButton", canvas, {{0.5f, 0.25f}, {}, {280, 72}});
    buttonObject.addComponent<Image>().color = kFill;
    Button& button = buttonObject.addComponent<Button>();
    GameObject& labelObject = engine.createObject<RectTransform>("Label", &buttonObject);
    static_cast<RectTransform&>(labelObject.transform()).stretchToParent();
    label(labelObject, "Continue", 28);

    StartUp& updater = canvas.addComponent<StartUp>();
    const std::string base = engine.settings().getString("ContentUpdateUrl");
    for (const std::string& name : kContentFiles) {
        updater.files.push_back(name);
        updater.url.push_back(base + name + ".xml");
    }
    updater.progress = Ref<Text>(progress);
    updater.bar = Ref<Image>(bar);
    updater.waitingbar = Ref<Image>(waitingImage);
    updater.ActionButton = Ref<Button>(button);
    button.addListener([updater = Ref<StartUp>(updater)] {
        if (updater)
            updater->BtnAction();
    });
    addPersistentManagers(engine);
}

} // namespace

void addLevelTable(Engine& engine) {
    GameObject& object = engine.createObject("VexoGameDataLoader");
    VexoGameDataLoaderInspector& table = object.addComponent<VexoGameDataLoaderInspector>();
    // The first table of the run is already filled; a copy only has to remove itself.
    if (VexoGameDataLoaderInspector::isCreated())
        return;
    if (std::optional<std::string> text = engine.resources().loadText(kLevelTableAsset))
        table.mission = readLevelTable(*text);
    else
        Debug::logError(std::string("Level table: ") + kLevelTableAsset + " is missing; the table is empty");
}

void registerStartupScenes(Engine& engine) {
    engine.registerScene(kContentUpdaterScene, buildContentUpdater);
    engine.registerScene("Splash", buildSplash);
    engine.registerScene("MainMenu", buildLoadingMenu);
}

} // namespace vexo
