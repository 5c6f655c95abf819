/*
 * Ties the pause after a fight to the "endFightDelay" field.
 */
#include "battle/flow/battle_main_view.h"

#include "engine/assets/archive.h"

namespace battle {

void BattleMainView::Describe(Archive& archive) {
    archive.Field("endFightDelay", endFightDelay);
}

}  // namespace battle
