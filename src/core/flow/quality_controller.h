#pragma once

#include "core/fwd.h"
#include "engine/di/roles.h"

namespace core {

/// Tells an old Android phone from any other device.
class IsDeviceWeakChecker {
public:
    IsDeviceWeakChecker(IDevice& device, Log& log);

    bool IsDeviceWeak = false;
};

/// Halves the frame rate on a weak device.
class QualityController : public IInitializable {
public:
    QualityController(Engine& engine, IsDeviceWeakChecker& checker) : engine(engine), checker(checker) {}

    void Initialize() override { UpdateTargetFrameRate(); }
    void UpdateTargetFrameRate();

private:
    Engine& engine;
    IsDeviceWeakChecker& checker;
};

}  // namespace core
