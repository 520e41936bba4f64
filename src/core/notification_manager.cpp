/*
 * Schedules the delivery notice on the device and clears notices when the manager starts. Start
 * asks for the permission if it is lacking, registers the channel and then cancels the notices. A
 * later SetDeliveryNotification hands fixed texts to ScheduleNotification, which refers to the
 * channel by the id it was registered under, so both places must keep using kChannelId.
 */
#include "core/notification_manager.h"

#include "engine/base/time.h"
#include "platform/notifications.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kChannelId[] = "default_channel";
constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";

NotificationService& Notifications() { return Service<NotificationService>(); }

}  // namespace

void NotificationManager::OnAwake() { Owner()->KeepAcrossReloads(); }

void NotificationManager::Start() {
  InitializeNotifications();
  CheckAndCancelNotifications();
}

void NotificationManager::InitializeNotifications() {
  RequestAndroidNotificationPermission();
  Notifications().RegisterChannel(
      {.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
}

void NotificationManager::RequestAndroidNotificationPermission() {
  if (!HasAndroidPermission(kPostNotifications)) Notifications().RequestPermission();
}

bool NotificationManager::HasAndroidPermission(std::string_view permission) {
  // Another permission's name answers false without the service being asked, because HasPermission
  // takes no name and can speak for this one alone.
  return permission == kPostNotifications && Notifications().HasPermission();
}

void NotificationManager::CheckAndCancelNotifications() { Notifications().CancelAll(); }

void NotificationManager::SetDeliveryNotification(int afterMinutes) {
  ScheduleNotification("Your items are here!",
                       "Delivery complete! Your new items are now ready to be stocked in your shop.", afterMinutes,
                       false, -1);
}

void NotificationManager::ScheduleNotification(std::string title, std::string text, int minutesFromNow,
                                               bool /*repeated*/, int /*repeatTime*/) {
  // A wait of 0 or less would put the fire time at or before the present, so nothing is scheduled.
  // With 5 at 14:00 local time the notice is set for 14:05.
  if (minutesFromNow <= 0) return;
  Notifications().Schedule({.channelId = kChannelId,
                            .title = std::move(title),
                            .text = std::move(text),
                            .smallIcon = "icon_0",
                            .largeIcon = "icon_1",
                            .fireTime = Time::LocalNow() + std::chrono::minutes(minutesFromNow)});
}

}  // namespace Tillory::Quornfield
