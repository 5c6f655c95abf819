/*
 * Hands out the child nodes of one scene node as places for offer buttons, keeping a taken flag
 * beside each node at the same index. A caller keeps the index it was given and passes it back to
 * `LeaveSlot`.
 */
#include "boosters/boosters/booster_slot_container.h"

#include "boosters/boosters/all_booster_controller.h"

namespace boosters {

void BoosterSlotContainer::OnLoad() {
    for (const auto& child : GetNode().Children()) slots.push_back(child.get());
    full.assign(slots.size(), false);
    // `SetInNewSlot` needs at least one slot: with none, its fallback index would be -1.
    if (slots.empty()) GetNode().Reject("has no slots");
}

void BoosterSlotContainer::Construct(AllBoosterController& boosters) {
    if (isGlobalSlots) return;
    subscriptions += boosters.OnLocationChange.Subscribe([this] {
        // Freed before the event, so that listeners to `OnReset` can take slots at once.
        ResetSlots();
        OnReset();
    });
}

Node& BoosterSlotContainer::SetInSavedSlot(int& slotIndex) {
    // A damaged save may name a slot that this screen lacks.
    if (slotIndex < 0 || slotIndex >= SlotCount() || full[static_cast<std::size_t>(slotIndex)])
        return SetInNewSlot(slotIndex);
    full[static_cast<std::size_t>(slotIndex)] = true;
    return *slots[static_cast<std::size_t>(slotIndex)];
}

Node& BoosterSlotContainer::SetInNewSlot(int& slotIndex) {
    const auto free = std::find(full.begin(), full.end(), false);
    // With flags {true, false, true} this gives 1; with three taken slots it gives 2, the last.
    slotIndex = free == full.end() ? SlotCount() - 1 : static_cast<int>(free - full.begin());
    full[static_cast<std::size_t>(slotIndex)] = true;
    return *slots[static_cast<std::size_t>(slotIndex)];
}

void BoosterSlotContainer::LeaveSlot(int slotIndex) {
    if (slotIndex >= 0 && slotIndex < SlotCount()) full[static_cast<std::size_t>(slotIndex)] = false;
}

}  // namespace boosters
