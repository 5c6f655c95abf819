#pragma once

#include "engine/base/event.h"
#include "services/consent/data_storage.h"

namespace services {

/// The player's stored consent.
class GdprModel {
public:
    explicit GdprModel(IDataStorage& dataStorage);

    /// True once for each installation: asking uses it up.
    bool FirstRun();
    /// Whether the consent check has ever asked for the dialog.
    bool DialogShown() const;
    void SetDialogShown();

    bool ShareAdvertisementData() const;
    bool ShareAnalyticsAndSupportData() const;
    bool AcceptPrivacyPolicy() const;
    /// The dialog's answer.
    void Accept(bool shareAdvertisementData, bool shareAnalyticsData);
    /// Later changes. Each raises its event, then stores the value.
    void SetShareAdvertisementDataNotify(bool share);
    void SetShareAnalyticsAndSupportDataNotify(bool share);

    /// The handler gets the advertising and the analytics choice: now if the policy is accepted, else when it is.
    Subscription PrivacyPolicyAccepted(const std::function<void(bool, bool)>& handler);
    Event<bool> ShareAdvertisementDataChanged;
    Event<bool> ShareAnalyticsDataChanged;

    /// As the consent check gave it.
    int MinAge = 0;

private:
    IDataStorage& dataStorage;
    Event<bool, bool> privacyPolicyAccepted;
};

}  // namespace services
