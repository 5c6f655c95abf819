#pragma once

#include "boosters/fwd.h"
#include "engine/scene/component.h"

namespace boosters {

/// The places on the main screen that offer buttons take while their offer is up: its child nodes, in screen order.
/// Unless its slots are global, every location switch frees them all, since each booster then places itself anew; the
/// shop's offers are the same in every location and take theirs back at `OnReset`, before the boosters come.
class BoosterSlotContainer : public Component {
public:
    void Describe(Archive& archive) override { archive.Field("isGlobalSlots", isGlobalSlots); }
    void Construct(AllBoosterController& boosters);

    /// The saved slot if it exists and is free, else the first free one; `slotIndex` becomes the one taken.
    Node& SetInSavedSlot(int& slotIndex);
    /// The first free slot. With none free, the last one, shared.
    Node& SetInNewSlot(int& slotIndex);
    void LeaveSlot(int slotIndex);
    void ResetSlots() { std::fill(full.begin(), full.end(), false); }

    int SlotCount() const { return static_cast<int>(slots.size()); }
    bool IsFull(int slotIndex) const { return full.at(static_cast<std::size_t>(slotIndex)); }

    /// A location switch has just freed every slot.
    Event<> OnReset;

protected:
    void OnLoad() override;

private:
    bool isGlobalSlots = false;
    std::vector<Node*> slots;
    std::vector<bool> full;
};

}  // namespace boosters
