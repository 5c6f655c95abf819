#pragma once

#include "colony/fwd.h"

namespace colony {

/// The wheel's model, as the economy holds it. The wheel's part of the game binds its model as this, and the economy
/// loads its record in turn with its own.
class IWheelModel {
public:
    virtual ~IWheelModel() = default;
    virtual void Load(DataContainer& dataContainer) = 0;
};

/// The same for the shop's ladder of gems for videos.
class IGemsForAdsModel {
public:
    virtual ~IGemsForAdsModel() = default;
    virtual void Load(DataContainer& dataContainer) = 0;
};

}  // namespace colony
