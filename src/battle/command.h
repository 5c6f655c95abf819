#pragma once

namespace battle {

/// One operation, such as a purchase at a fixed price or a step of the battle.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

}  // namespace battle
