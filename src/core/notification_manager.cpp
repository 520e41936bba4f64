#include "core/notification_manager.h"

#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "platform/notifications.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kChannelId[] = "default_channel";

NotificationService& Notifications() { return Service<NotificationService>(); }

}  // namespace

void NotificationManager::OnAwake() { Owner()->KeepAcrossReloads(); }

void NotificationManager::Start() {
  InitializeNotifications();
  CheckAndCancelNotifications();
}

void NotificationManager::InitializeNotifications() {
  if (!Notifications().HasPermission()) Notifications().RequestPermission();
  Notifications().RegisterChannel(
      {.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
}

void NotificationManager::CheckAndCancelNotifications() { Notifications().CancelAll(); }

void NotificationManager::SetDeliveryNotification(int afterMinutes) {
  ScheduleNotification(Localization::Translate("DeliveryNoticeTitle"), Localization::Translate("DeliveryNoticeText"),
                       afterMinutes);
}

void NotificationManager::ScheduleNotification(std::string title, std::string text, int minutesFromNow) {
  if (minutesFromNow <= 0) return;
  Notifications().Schedule({.channelId = kChannelId,
                            .title = std::move(title),
                            .text = std::move(text),
                            .smallIcon = "icon_0",
                            .largeIcon = "icon_1",
                            .fireTime = Time::LocalNow() + std::chrono::minutes(minutesFromNow)});
}

}  // namespace Tillory::Quornfield
