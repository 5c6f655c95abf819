#pragma once

#include "colony/fwd.h"
#include "engine/nav/nav_agent.h"

namespace colony {

/// For trying out a ground: the agent of its node "agent" follows its node "target".
class NavMeshTest : public Component {
public:
    void SendAgent() { agent->SetDestination(target->Position()); }

protected:
    void OnLoad() override {
        target = Find("target");
        agent = Find<NavAgent>("agent");
    }

private:
    void Update() override { SendAgent(); }

    Node* target = nullptr;
    NavAgent* agent = nullptr;
};

}  // namespace colony
