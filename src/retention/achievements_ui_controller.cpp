/*
 * Builds a row for each achievement in the manager's list and shows them three at a time. Rows are
 * created once in start; paging then only switches rows on or off and moves the list, while each
 * later enable refreshes their contents. All page changes go through showPage.
 */
#include "retention/achievements_ui_controller.h"

#include <algorithm>

#include "core/game_controller.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "retention/achievement_model_ui.h"
#include "retention/achievements_manager.h"
#include "retention/row_list.h"

namespace vexo {

void AchievementsUIController::awake() {
    // Points at the manager's vector itself, so rows see live progress. Without a manager it stays
    // null and start builds for a count of 0.
    if (AchievementsManager* manager = GameController::Instance(engine()).achievementManager.get())
        achievementModels = &manager->achievementModels;
    field("page", page, Access::ReadOnly);
}

void AchievementsUIController::start() {
    achievementModelsUIList.clear();
    const int count = achievementModels ? static_cast<int>(achievementModels->size()) : 0;
    if (scroller)
        achievementModelsUIList = buildRows<AchievementModelUI>(*scroller, count, rowTemplate,
                                                                " vexo : Achievements UI Array initiated ");
    // Row i shows model i. Both bounds are needed because the row list stays empty without a
    // scroller.
    for (size_t i = 0; i < achievementModelsUIList.size() && i < static_cast<size_t>(count); ++i)
        achievementModelsUIList[i]->setModel(&(*achievementModels)[i]);
    // Until this is set, onEnable does nothing, since there are no rows to refresh; start does the
    // first refresh itself.
    isInitialised = true;
    UpdateUIDetails();
    showPage();
}

void AchievementsUIController::onEnable() {
    if (isInitialised)
        UpdateUIDetails();
}

void AchievementsUIController::UpdateUIDetails() {
    for (const Ref<AchievementModelUI>& row : achievementModelsUIList)
        if (row)
            row->updateUI();
}

int AchievementsUIController::pageCount() const {
    const int rows = static_cast<int>(achievementModelsUIList.size());
    // Division rounded up: 7 rows give (7 + 2) / 3 = 3 pages. With 0 rows the result 0 is raised
    // to 1, which keeps the last page index at 0 and not -1.
    return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

void AchievementsUIController::NextPage() {
    page = std::min(page + 1, pageCount() - 1);
    showPage();
}

void AchievementsUIController::PreviousPage() {
    page = std::max(page - 1, 0);
    showPage();
}

void AchievementsUIController::showPage() {
    // The rows of the page move up to where the first page's rows sit.
    float shift = 0.0f;
    for (size_t i = 0; i < achievementModelsUIList.size(); ++i) {
        AchievementModelUI* row = achievementModelsUIList[i].get();
        if (!row)
            continue;
        // Integer division gives the row's page: rows 0 to 2 are on page 0, rows 3 to 5 on page 1.
        const bool shown = static_cast<int>(i) / kRowsPerPage == page;
        row->gameObject().setActive(shown);
        // Measured at the page's first row: with row 0 at y -50 and row 3 at y -350, page 1 shifts
        // the list up by 300.
        if (i == static_cast<size_t>(page * kRowsPerPage) && !achievementModelsUIList.empty())
            if (auto* first = rectTransformOf(achievementModelsUIList[0]->gameObject()))
                if (auto* mine = rectTransformOf(row->gameObject()))
                    shift = first->anchoredPosition().y - mine->anchoredPosition().y;
    }
    if (scroller)
        if (auto* list = rectTransformOf(scroller->gameObject())) {
            // The base is captured once, before the first move. Reading it on each call would add
            // every shift to the previous one.
            if (!m_baseSet) {
                m_base = list->anchoredPosition();
                m_baseSet = true;
            }
            list->setAnchoredPosition({m_base.x, m_base.y + shift});
        }
    if (pageText)
        pageText->text = std::to_string(page + 1) + " / " + std::to_string(pageCount());
}

} // namespace vexo
