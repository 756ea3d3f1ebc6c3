/*
 * Builds the two screens on which a player picks a mission and then a stage. Each puts its
 * controller on the screen object first, because the buttons made afterwards are bound to it, and
 * then fills the controller's lists in mission order, so entry m - 1 belongs to mission m. Mission
 * cards report straight to their controller with the mission number, while a stage button reports
 * to its own LevelSelectionItem, which holds a reference back to the screen's controller. Texts
 * such as the briefings start empty or with a placeholder.
 */
#include <string>

#include "scenes/menu/shell_build.h"
#include "ui/level_selection_item.h"
#include "ui/level_selection_ui.h"
#include "ui/map_selection_item.h"
#include "ui/mission_selection_ui.h"
#include "ui/typewriter.h"

namespace vexo {

namespace {

// kMissionNames needs an entry for each mission, since it is indexed by m - 1. The (m - 2) in both
// screens' positions centres a row of exactly three, so another count needs new positions too.
constexpr int kMissions = 3;
constexpr int kStagesPerMap = 20;
constexpr int kColumns = 5;
// Five tiles and four gaps make 5 * 62 + 4 * 10 = 350, which leaves 25 on either side of a 400
// wide map panel.
constexpr float kTile = 62;
constexpr float kGap = 10;

// A cover over a locked mission or stage that lets taps through to the button below.
GameObject& lockCover(Engine& e, GameObject& parent, const RectPlacement& place, float iconSize, bool withLabel) {
    Image& cover = layout::image(e, "Lock", parent, place, "menu/lock-cover");
    // Both the cover and its icon decline taps, so a locked button still gets its click and the
    // handler behind it has to deal with the lock.
    cover.raycastTarget = false;
    // On a mission card the lock sits over the picture, clear of the card's name.
    layout::image(e, "Icon", cover.gameObject(), layout::at(0, withLabel ? 100 : 0, {iconSize, iconSize}), "icons/lock")
        .raycastTarget = false;
    // With an icon of 72 centred at 100, the label's centre is 100 - 36 - 22 = 42, so its top edge
    // is 4 below the icon.
    if (withLabel)
        layout::text(e, "Label", cover.gameObject(), layout::at(0, 100 - iconSize / 2 - 22, {200, 36}), "LOCKED",
                     layout::kButtonText, TextAnchor::MiddleCenter, layout::kTextMuted);
    return cover.gameObject();
}

// As the level table's briefings tell them: the Black Marsh, Iron Harbour, Skyfall Ridge.
constexpr const char* kMissionNames[] = {"SWAMP", "HARBOUR", "RIDGE"};

} // namespace

void buildMissionSelection(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::MissionSelection);
    menuBackdrop(e, screen);
    layout::screenTitle(e, screen, "SELECT MISSION");
    auto& ui = screen.addComponent<MissionSelectionUI>();

    GameObject& root = layout::group(e, "MissionRoot", screen, layout::at(0, 10, {1200, 360})).gameObject();
    ui.MissionRoot = Ref<Transform>(root.transform());
    for (int m = 1; m <= kMissions; ++m) {
        // Centres at -390, 0 and 390: cards 350 wide stand 40 apart, and their 370 wide highlights
        // still leave 20 between them.
        const float x = (m - 2) * 390.0f;
        // Made before the card so that it lies beneath it; being 20 larger each way, it shows as a
        // rim of 10 around the card.
        Image& highlight = layout::image(e, "Selected" + std::to_string(m), root, layout::at(x, 0, {370, 350}),
                                         "menu/highlight");
        highlight.raycastTarget = false;
        ui.selectedImages.emplace_back(highlight.gameObject());

        Button& b = layout::button(e, "Mission" + std::to_string(m), root, layout::at(x, 0, {350, 330}), "", "ui/panel");
        // The mission number bound here counts from 1, unlike the positions in the controller's
        // lists.
        layout::onClick(b, ui, &MissionSelectionUI::MissionClicked, m);
        GameObject& face = b.gameObject();
        layout::image(e, "Picture", face, layout::top(0, -78, {326, 130}), "menu/mission-" + std::to_string(m))
            .raycastTarget = false;
        layout::text(e, "Name", face, layout::top(0, -168, {320, 40}),
                     "MISSION " + std::to_string(m) + "  " + kMissionNames[m - 1], layout::kButtonText);
        // The level table's briefings run to five or six lines: below the name they take
        // the rest of the card, and a longer one shrinks rather than leave it.
        Text& briefing = layout::text(e, "Briefing", face, layout::top(0, -252, {316, 124}), "",
                                      layout::kSmall, TextAnchor::MiddleCenter, layout::kTextMuted);
        // Lets the text shrink as far as size 12 to fit its box.
        briefing.minFontSize = 12;
        ui.briefings.emplace_back(briefing);
        // The cover is added last and fills the card, so it lies over the picture, name and
        // briefing already there.
        ui.missions.emplace_back(lockCover(e, face, layout::fill(), 72, true));
    }

    ui.missionsText = layout::text(e, "missionsText", screen, layout::bottom(0, 150, {800, 40}), "", layout::kHeading);
    auto& back = layout::actionButton(e, "Back", screen, layout::bottom(-200, 70, layout::kMainButton), "BACK", ui,
                                      &MissionSelectionUI::MissionBtnsClicked, "ui/button-secondary");
    (void)back;
    Button& next = layout::button(e, "Next", screen, layout::bottom(200, 70, layout::kMainButton), "NEXT", ui,
                                  &MissionSelectionUI::NextButton);
    ui.nextBtn = Ref<GameObject>(next.gameObject());
}

void buildLevelSelection(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::LevelSelection);
    // The maps cover most of this screen: the canvas's plain backdrop shows between them,
    // which spares a full-screen picture on the heaviest screen of the menus.
    layout::screenTitle(e, screen, "SELECT LEVEL");
    auto& ui = screen.addComponent<LevelSelectionUI>();

    const float gridWidth = kColumns * kTile + (kColumns - 1) * kGap;
    for (int m = 1; m <= kMissions; ++m) {
        // A step of 416 for panels 400 wide leaves 16 between maps, and the three together span
        // 1232.
        GameObject& map = layout::panel(e, "Map" + std::to_string(m), screen,
                                        layout::at((m - 2) * 416.0f, 20, {400, 350}));
        auto& item = map.addComponent<MapSelectionItem>();
        item.missionId = m;
        ui.maps.emplace_back(item);
        layout::text(e, "Name", map, layout::top(0, -28, {380, 40}), "MISSION " + std::to_string(m),
                     layout::kButtonText, TextAnchor::MiddleCenter, layout::kGold);
        for (int s = 1; s <= kStagesPerMap; ++s) {
            // Stages run left to right, then down. Stage 8 gets column 2 and row 1, so x = -175 +
            // 31 + 2 * 72 = 0 and y = -84 - 72 = -156. The last row is centred at -300 and ends 19
            // above the bottom of the panel.
            const int col = (s - 1) % kColumns;
            const int row = (s - 1) / kColumns;
            const float x = -gridWidth / 2 + kTile / 2 + col * (kTile + kGap);
            const float y = -84 - row * (kTile + kGap);
            // Every stage starts with the locked sprite and, further down, a lock cover.
            Button& b = layout::button(e, "Level" + std::to_string(s), map, layout::top(x, y, {kTile, kTile}), "",
                                       LevelSelectionUI::kLockedLvl);
            auto& stage = b.gameObject().addComponent<LevelSelectionItem>();
            // Numbers restart at 1 on each map, so a stage is only identified by its number
            // together with the map's missionId.
            stage.lvlNumb = s;
            stage.refLevelSelection = Ref<LevelSelectionUI>(ui);
            // Relies on layout::button putting the Image on the same object as the Button: the
            // result is dereferenced without a test.
            stage.thumb = *b.gameObject().getComponent<Image>();
            stage.lvlNumbtxt = layout::text(e, "Number", b.gameObject(), layout::fill(), std::to_string(s),
                                            layout::kButtonText);
            // Added after the number so that it covers it; on so small a tile the icon goes in the
            // centre, without the word.
            stage.lockImage = Ref<GameObject>(lockCover(e, b.gameObject(), layout::fill(), 30, false));
            layout::onClick(b, stage, &LevelSelectionItem::LevelClicked);
        }
    }

    GameObject& briefing = layout::panel(e, "Briefing", screen, layout::bottom(0, 92, {1240, 150}));
    ui.lvlNumbText = layout::text(e, "lvlNumbText", briefing, layout::at(-540, 0, {120, 80}), "", layout::kTitle,
                                  TextAnchor::MiddleCenter, layout::kGold);
    ui.objectives = layout::text(e, "objectives", briefing, layout::at(-190, 16, {560, 84}), "Choose a stage",
                                 20);
    // The briefing types itself in each time a stage is chosen (showDescription shows the
    // line again); left halfway, the whole line is put back.
    ui.objectives->gameObject().addComponent<typewriter>().shouldStoreLocal = true;
    // The icon ends at -234 and the amount starts at -225, both in a row just under the objectives
    // text, which stops at -26.
    layout::image(e, "CashIcon", briefing, layout::at(-250, -50, {32, 32}), "icons/cash");
    ui.cash = layout::text(e, "cash", briefing, layout::at(-150, -50, {150, 36}), "0", layout::kButtonText,
                           TextAnchor::MiddleLeft, layout::kCash);
    layout::button(e, "BackClicked", briefing, layout::at(250, 0, layout::kButton), "BACK", ui,
                   &LevelSelectionUI::BackClicked, "ui/button-secondary");
    layout::button(e, "Next", briefing, layout::at(480, 0, layout::kMainButton), "FIGHT", ui,
                   &LevelSelectionUI::NextButton, "ui/button-success");
}

} // namespace vexo
