#pragma once

#include "colony/fwd.h"
#include "colony/screens/common/choices.h"
#include "core/numbers/super_number.h"
#include "engine/scene/component.h"

namespace colony {

/// The three ways to take a reward: "ui/colony/claim_buttons". The video button is grey while there is no video, but
/// still answers. Pass its choice to `ScreenFlow::PayForClaim`.
class ClaimButtonsView : public Component {
public:
    void Construct(CustomAdsService& adsService);

    /// The bonuses are the "{v}" of the two labels.
    void SetButtonData(int gemBonus, int adsBonus, SuperNumber gemCost);
    /// Labels of other terms, each with its "{v}". A label with no term reads its value as it stands.
    void SetButtonLabels(std::string gemTerm, std::string gemValue, std::string adsTerm, std::string adsValue,
                         SuperNumber gemCost);
    /// Labels that read as they are given, in every language.
    void SetButtonTexts(std::string gemText, std::string adsText, SuperNumber gemCost);
    /// Hides the plain claim for this long.
    void DelayPlainClaim(float seconds);
    void SetButtonLock(bool isLocked);

    Event<ClaimKind> OnClaim;

protected:
    void OnLoad() override;
    void OnEnable() override;

private:
    Task<> RevealPlainClaim(float seconds);
    static void SetLabel(Text& label, std::string term, std::string value);

    CustomAdsService* ads = nullptr;
    Panel* adsButton = nullptr;
    Node* plainButton = nullptr;
    Text* gemLabel = nullptr;
    Text* adsLabel = nullptr;
    Text* gemPrice = nullptr;
    TaskHandle revealing;
};

}  // namespace colony
