/*
 * Logs what the system's notices and the store's rating prompt would do, and shows neither. The
 * faults in the settings decide whether permission is held and whether a review ticket is given.
 */
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "platform/local/local_ads.h"
#include "platform/local/stand_in.h"
#include "platform/notifications.h"
#include "platform/service.h"

namespace Tillory {
namespace {

class LocalNotifications : public NotificationService {
 public:
  // Read from the settings at each call, so RequestPermission does not change it.
  bool HasPermission() const override { return !StandIn::Fails(ServiceFault::NotificationPermission); }
  void RequestPermission() override { Log::Info("Notifications: permission asked for"); }
  void RegisterChannel(const NotificationChannel& channel) override {
    Log::Info("Notifications: channel \"{}\" registered", channel.id);
  }
  int Schedule(const Notification& notification) override {
    // Rounds to the nearest minute and a tie to the even one: 90 s and 150 s both give 2. A time
    // already past gives zero or less.
    const auto wait = std::chrono::round<std::chrono::minutes>(notification.fireTime - Time::LocalNow());
    // Raised before use, so the first id is 1.
    Log::Info("Notifications: {} scheduled in {} min: {}", ++lastId, wait.count(), notification.title);
    return lastId;
  }
  void Cancel(int id) override { Log::Info("Notifications: {} cancelled", id); }
  void CancelAll() override { Log::Info("Notifications: all cancelled"); }

 private:
  int lastId = 0;
};

class LocalReview : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(Ticket)> answer) override {
    // With the fault set, the caller gets an empty ticket.
    StandIn::Later([answer = std::move(answer)] { answer(StandIn::Fails(ServiceFault::Review) ? Ticket() : "local"); });
  }
  void LaunchReviewFlow(const std::string& /*ticket*/) override { Log::Info("Review: the store's prompt would show"); }
};

}  // namespace

void ProvideLocalNotifications() {
  Provide<NotificationService>(std::make_unique<LocalNotifications>());
  Provide<ReviewService>(std::make_unique<LocalReview>());
}

}  // namespace Tillory
