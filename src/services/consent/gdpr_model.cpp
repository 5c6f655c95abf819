/*
 * Keeps the consent choices in IDataStorage and raises events when they change. Nothing is cached,
 * so each getter reads the storage afresh. The dialog's answer goes through Accept, and later
 * changes go through the two Notify setters, which raise different events.
 */
#include "services/consent/gdpr_model.h"

namespace services {

namespace {

constexpr char DialogShownKey[] = "DialogShown";
constexpr char AnalyticsKey[] = "ShareAnalyticsAndSupportData";
constexpr char AdvertisementKey[] = "ShareAdvertisementData";
constexpr char PolicyKey[] = "AcceptPrivacyPolicy";
constexpr char FirstRunKey[] = "FirstRun";

}  // namespace

GdprModel::GdprModel(IDataStorage& dataStorage) : dataStorage(dataStorage) {
    // Analytics reads as true until the player chooses, while advertising, with no such default,
    // reads as false. A stored false is left alone.
    if (!dataStorage.HasKey(AnalyticsKey)) dataStorage.SetBool(AnalyticsKey, true);
}

bool GdprModel::FirstRun() {
    if (dataStorage.HasKey(FirstRunKey)) return false;
    dataStorage.SetBool(FirstRunKey, true);
    return true;
}

bool GdprModel::DialogShown() const {
    return dataStorage.HasKey(DialogShownKey);
}

void GdprModel::SetDialogShown() {
    dataStorage.SetBool(DialogShownKey, true);
}

bool GdprModel::ShareAdvertisementData() const {
    return dataStorage.GetBool(AdvertisementKey);
}

bool GdprModel::ShareAnalyticsAndSupportData() const {
    return dataStorage.GetBool(AnalyticsKey);
}

bool GdprModel::AcceptPrivacyPolicy() const {
    return dataStorage.GetBool(PolicyKey);
}

void GdprModel::Accept(bool shareAdvertisementData, bool shareAnalyticsData) {
    dataStorage.SetBool(AdvertisementKey, shareAdvertisementData);
    dataStorage.SetBool(AnalyticsKey, shareAnalyticsData);
    // Written after both choices, so that an accepted policy always has its choices beside it. All
    // three are stored before the event, and handlers may read them back.
    dataStorage.SetBool(PolicyKey, true);
    privacyPolicyAccepted(shareAdvertisementData, shareAnalyticsData);
}

void GdprModel::SetShareAdvertisementDataNotify(bool share) {
    // The value is not stored yet, so a handler must use its argument; the getter still returns
    // the old choice.
    ShareAdvertisementDataChanged(share);
    dataStorage.SetBool(AdvertisementKey, share);
}

void GdprModel::SetShareAnalyticsAndSupportDataNotify(bool share) {
    ShareAnalyticsDataChanged(share);
    dataStorage.SetBool(AnalyticsKey, share);
}

Subscription GdprModel::PrivacyPolicyAccepted(const std::function<void(bool, bool)>& handler) {
    // Once accepted, the handler runs inside this call and the returned subscription is empty, so
    // later events do not reach it.
    if (!AcceptPrivacyPolicy()) return privacyPolicyAccepted.Subscribe(handler);
    handler(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
    return {};
}

}  // namespace services
