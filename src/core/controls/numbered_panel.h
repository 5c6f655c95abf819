#pragma once

#include "core/fwd.h"
#include "engine/ui/graphics/text.h"

namespace core {

/// Shows a whole number in its "scoreLabel".
class NumberedPanel : public Component {
public:
    void Draw(int score) { scoreLabel->SetText(std::to_string(score)); }

protected:
    void OnLoad() override { scoreLabel = Find<Text>("scoreLabel"); }

private:
    Text* scoreLabel = nullptr;
};

}  // namespace core
