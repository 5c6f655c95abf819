#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// A bar that resizes its "filler" to a fraction of its "original", and writes the percentage into its "scoreLabel".
class MaskableProgress : public Component {
public:
    /// 1 is full. The filler grows beyond that; the label stops at 100%.
    void DrawProgress(float percentage);
    void DrawLabel(std::string label);

    Text* ScoreLabel = nullptr;

protected:
    void OnLoad() override;

private:
    RectTransform* original = nullptr;
    RectTransform* filler = nullptr;
};

}  // namespace core
