/*
 * Starts the interface with three services that Construct stores as pointers. Start uses them
 * without a null check, so Construct must have run before it.
 */
#pragma once

#include "app/fwd.h"
#include "engine/scene/component.h"

namespace app {

/// Opens the first windows when the interface's scene starts.
class UiSceneController : public Component {
public:
    void Construct(ShowWindowCommandProvider& showWindowProvider, ShowModalWindowCommandProvider& showModalProvider,
                   AppVersionComparerService& versionComparer) {
        versionComparerService = &versionComparer;
        showWindow = &showWindowProvider;
        showModal = &showModalProvider;
    }

protected:
    void Start() override;

private:
    // In seconds, counted from the moment Start launches the prefetch task.
    static constexpr double PrefetchDelay = 1;

    Task<> PrefetchPictures();

    ShowWindowCommandProvider* showWindow = nullptr;
    ShowModalWindowCommandProvider* showModal = nullptr;
    AppVersionComparerService* versionComparerService = nullptr;
};

}  // namespace app
