// Local notifications: one channel, and the notice that a delivery has arrived. Process-wide.
#pragma once

#include <string>
#include <string_view>

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class NotificationManager : public AbstractSingleton<NotificationManager> {
 public:
  // Beside any notice still pending, which stays. Schedules nothing for 0 minutes or fewer.
  void SetDeliveryNotification(int afterMinutes);
  void CheckAndCancelNotifications();

 private:
  void OnAwake() override;
  void Start() override;

  void InitializeNotifications();
  void RequestAndroidNotificationPermission();
  // The device grants this game one permission only, the posting of notifications.
  static bool HasAndroidPermission(std::string_view permission);
  // The notice never repeats, whatever `repeated` and `repeatTime` say.
  void ScheduleNotification(std::string title, std::string text, int minutesFromNow, bool repeated, int repeatTime);
};

}  // namespace Tillory::Quornfield
