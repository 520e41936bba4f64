// Local notifications: one channel, and the notice that a delivery has arrived. Process-wide.
#pragma once

#include <optional>
#include <string>

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class NotificationManager : public AbstractSingleton<NotificationManager> {
 public:
  // Takes the place of the delivery notice that is still pending. Schedules nothing for 0 minutes or fewer.
  void SetDeliveryNotification(int afterMinutes);
  void CheckAndCancelNotifications();

 private:
  void OnAwake() override;
  void Start() override;

  void InitializeNotifications();
  // The notice's id, unless its time is not in the future.
  std::optional<int> ScheduleNotification(std::string title, std::string text, int minutesFromNow);

  std::optional<int> deliveryNotice;
};

}  // namespace Tillory::Quornfield
