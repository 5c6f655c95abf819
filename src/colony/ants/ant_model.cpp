/*
 * Reads the settings that the ants share, keeps handles to the home and relax nodes, and announces
 * changes of the speed factors.
 */
#include "colony/ants/ant_model.h"

#include "engine/assets/archive.h"

namespace colony {

void AntModel::Describe(Archive& archive) {
    archive.Field("speed", speed);
    archive.Field("collectTime", collectTime);
    archive.Field("stayTime", stayTime);
    archive.Field("collectCurve", collectCurve);
}

void AntModel::SetHome(Node& newHome, Node& newRelaxZone) {
    home = newHome;
    relaxZone = newRelaxZone;
}

void AntModel::SetFactor(float& factor, float value) {
    // Stored before the event, so that a listener that calls Speed gets the new product.
    factor = value;
    OnSpeedChangeAction();
}

}  // namespace colony
