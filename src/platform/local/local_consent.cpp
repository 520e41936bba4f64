/*
 * Answers consent requests on the desktop from the request alone. Update settles the status,
 * LoadForm only reports back, and ShowForm puts the question on the placeholder stage, whose
 * answer makes the status Obtained.
 */
#include <fmt/core.h>

#include "platform/consent.h"
#include "platform/local/local_ads.h"
#include "platform/local/placeholder_stage.h"
#include "platform/service.h"

namespace Tillory {
namespace {

// The fault is looked up when the answer falls due, not when the call is made.
void AnswerLater(ServiceFault fault, ConsentService::Done done) {
  StandIn::Later([fault, done = std::move(done)] {
    done(StandIn::Fails(fault) ? ConsentService::Error(fmt::format("{} failed", EnumName(fault))) : std::nullopt);
  });
}

class LocalConsent : public ConsentService {
 public:
  void Update(const ConsentRequest& request, Done done) override {
    const bool exempt = request.underAge || request.debugGeography == DebugGeography::NotEEA;
    // Set before the late answer, so done already reads the new status.
    status = exempt ? ConsentStatus::NotRequired : ConsentStatus::Required;
    AnswerLater(ServiceFault::ConsentUpdate, std::move(done));
  }
  ConsentStatus Status() const override { return status; }
  bool FormAvailable() const override { return status != ConsentStatus::Unknown; }
  void LoadForm(Done done) override { AnswerLater(ServiceFault::ConsentFormLoad, std::move(done)); }

  void ShowForm(Done dismissed) override {
    if (StandIn::Fails(ServiceFault::ConsentFormShow)) return AnswerLater(ServiceFault::ConsentFormShow, dismissed);
    // Status changes before dismissed runs, so the caller sees Obtained inside its callback.
    PlaceholderStage::Get().AskConsent([this, dismissed = std::move(dismissed)] {
      status = ConsentStatus::Obtained;
      dismissed(std::nullopt);
    });
  }

 private:
  ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace

void ProvideLocalConsent() { Provide<ConsentService>(std::make_unique<LocalConsent>()); }

}  // namespace Tillory
