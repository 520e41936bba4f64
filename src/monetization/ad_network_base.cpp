/*
 * Sends each paid impression to the analytics back ends and keeps the counts that go with it.
 * ReportRevenue tells Firebase at once and leaves the rest to FinishReport after a delay, while
 * ReportPlainBannerRevenue does its shorter round in one go. Both count the impression before
 * ByteBrew is told, because that report carries the counts. The counts are static, so all adapters
 * add to the same numbers.
 */
#include "monetization/ad_network_base.h"

#include "core/qf_extensions.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "monetization/ads_manager.h"
#include "monetization/events_tracker.h"
#include "monetization/firebase_manager.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

// Returns at once; the continuation runs later. It must therefore own what it uses, which is why
// callers capture by value.
void AdNetworkBase::HandOff(float realSeconds, std::function<void()> continuation) {
  StartAsync(AfterRealSeconds(realSeconds, std::move(continuation)));
}

void AdNetworkBase::ReportRevenue(Impression impression) {
  // Has to come before the next line, which moves the impression away into the delayed step.
  ReportToFirebase(impression);
  HandOff(kLongHandOff, [impression = std::move(impression)] { FinishReport(impression); });
}

// The location is fixed as Banner rather than looked up from the last call. The impression must
// have its kind set, since ReportToByteBrew reads it unchecked.
void AdNetworkBase::ReportPlainBannerRevenue(const Impression& impression) {
  Service<AdjustService>().TrackAdRevenue(impression.adjust);
  ReportToFirebase(impression);
  Count(AdType::Banner);
  ReportToByteBrew(impression, AdCallLocation::Banner);
}

void AdNetworkBase::FinishReport(const Impression& impression) {
  // Adjust is told before the kind is tested, so revenue from an unknown format still reaches it.
  Service<AdjustService>().TrackAdRevenue(impression.adjust);
  if (!impression.kind) {
    Log::Error("Applovin Max Adformat: {} wasn't converted to any given Custom AdType", impression.formatName);
    return;
  }
  Count(*impression.kind);
  const std::optional<AdCallLocation> location = AdsManager::Instance()->GetLastCallLocation(*impression.kind);
  // Without a known call location the impression has been counted, but neither ByteBrew nor
  // AudienceLab hears of it.
  if (!location) return;
  if (impression.byteBrewFirst) ReportToByteBrew(impression, *location);
  ReportToAudienceLab(impression);
  if (!impression.byteBrewFirst) ReportToByteBrew(impression, *location);
}

// Leaves `adCount` alone, which runs on across initializations.
void AdNetworkBase::ResetCountsPerType() { _adCountsPerType->fill(0); }

// With 5 impressions so far, 2 of them rewarded, another rewarded one makes the total 6 and the
// rewarded count 3, and ByteBrew then gets both numbers.
void AdNetworkBase::Count(AdType kind) {
  ++*adCount;
  ++(*_adCountsPerType)[QF_Extensions::EnumIndex(kind)];
}

void AdNetworkBase::ReportToFirebase(const Impression& impression) {
  // An impression paid before Firebase is ready is skipped, not kept for later.
  if (!FirebaseManager::IsInitialized) return;
  Service<FirebaseService>().SendEvent("ad_impression", {{"ad_platform", impression.platform},
                                                         {"ad_source", impression.firebaseSource},
                                                         {"ad_unit_name", impression.unitId},
                                                         {"ad_format", impression.formatName},
                                                         {"value", impression.adjust.revenue},
                                                         {"currency", impression.adjust.currency}});
}

void AdNetworkBase::ReportToByteBrew(const Impression& impression, AdCallLocation location) {
  // `value()` throws on an empty kind. FinishReport has tested it by now, and a plain banner must
  // bring its own.
  const AdType kind = impression.kind.value();
  SendStraightToByteBrew(
      "adImpressionCompleted",
      EventsTracker::Instance()->WithProgress({{"revenue", impression.adjust.revenue},
                                               {"network", impression.adjust.network},
                                               {"location", LoweredName(location)},
                                               {"adCount", *adCount},
                                               {"adTypeCount", (*_adCountsPerType)[QF_Extensions::EnumIndex(kind)]},
                                               {"type", LoweredName(kind)}}));
}

// Relies on FinishReport, its only caller, having checked that the kind is set.
void AdNetworkBase::ReportToAudienceLab(const Impression& impression) {
  // The dashboards know every impression by this prefix, whichever network served it.
  Service<AudienceLabService>().SendCustomAdEvent({.adId = impression.unitId,
                                                   .name = "Admob_" + LoweredName(impression.kind.value()),
                                                   .source = impression.metricsSource,
                                                   .reward = impression.kind == AdType::Rewarded,
                                                   .mediaSource = impression.mediaSource,
                                                   .revenue = impression.adjust.revenue,
                                                   .currency = impression.adjust.currency});
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement
