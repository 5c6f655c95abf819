/*
 * Switches parts of the main screen on and off by the number of tutorial steps done.
 */
#include "colony/tutorials/tutorial_group_view.h"

#include "engine/assets/archive.h"

namespace colony {

void TutorialGroupView::Describe(Archive& archive) {
    archive.Field("foodBtn", foodBtn.name);
    archive.Field("refillSpeedBtn", refillSpeedBtn.name);
    archive.Field("refillLimitBtn", refillLimitBtn.name);
    archive.Field("foodUpgradeBtn", foodUpgradeBtn.name);
    archive.Field("antPowerBtn", antPowerBtn.name);
    archive.Field("bottomPanel", bottomPanel.name);
    archive.Field("battleLock", battleLock.name);
}

void TutorialGroupView::OnLoad() {
    // Needs the names that Describe reads, and must run before SetStage, which uses the nodes
    // unchecked.
    for (Part* part :
         {&foodBtn, &refillSpeedBtn, &refillLimitBtn, &foodUpgradeBtn, &antPowerBtn, &bottomPanel, &battleLock})
        part->node = Find(part->name);
}

// Sets every part each time, so any stage can follow any other. Stage 3 shows both refill buttons
// and ant power, but not yet food.
void TutorialGroupView::SetStage(int stage) {
    refillSpeedBtn.node->SetActive(stage > 0);
    refillLimitBtn.node->SetActive(stage > 1);
    antPowerBtn.node->SetActive(stage > 2);
    foodBtn.node->SetActive(stage > 3);
    foodUpgradeBtn.node->SetActive(stage > 4);
    bottomPanel.node->SetActive(stage > 5);
    battleLock.node->SetActive(stage < 7);
}

}  // namespace colony
