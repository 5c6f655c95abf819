#pragma once

#include "app/fwd.h"
#include "engine/scene/component.h"

namespace app {

/// Opens the first windows when the interface's scene starts.
class UiSceneController : public Component {
public:
    void Construct(ShowWindowCommandProvider& showWindowProvider, ShowModalWindowCommandProvider& showModalProvider) {
        showWindow = &showWindowProvider;
        showModal = &showModalProvider;
    }

protected:
    void Start() override;

private:
    ShowWindowCommandProvider* showWindow = nullptr;
    ShowModalWindowCommandProvider* showModal = nullptr;
};

}  // namespace app
