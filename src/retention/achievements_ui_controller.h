#pragma once
// The achievements screen: one row per achievement, built once and refreshed every time
// the screen is shown, shown a page of rows at a time ("PreviousPage", "NextPage").
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class AchievementModelUI;
class ScrollableUi;
class Text;
struct AchievementModel;

class AchievementsUIController : public Component {
public:
    static constexpr int kRowsPerPage = 3;

    std::vector<AchievementModel>* achievementModels = nullptr; // the manager's own list
    std::vector<Ref<AchievementModelUI>> achievementModelsUIList;
    bool isInitialised = false;
    std::string rowTemplate;
    Ref<ScrollableUi> scroller;
    Ref<Text> pageText;
    int page = 0;

    void awake() override;
    void start() override;
    void onEnable() override;

    void UpdateUIDetails();
    void NextPage();
    void PreviousPage();

private:
    int pageCount() const;
    void showPage();

    Vec2 m_base{}; // the list's place on the first page
    bool m_baseSet = false;
};

} // namespace vexo
