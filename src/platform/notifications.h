// Notices that the system shows at a set time, and the store's rating prompt.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Tillory {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::local_time<std::chrono::milliseconds> fireTime;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual bool HasPermission() const = 0;
  virtual void RequestPermission() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Gives the id by which it can be cancelled.
  virtual int Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

class ReviewService {
 public:
  // What the store hands out for one showing of its prompt; empty when it refuses.
  using Ticket = std::optional<std::string>;

  virtual ~ReviewService() = default;

  virtual void RequestReviewFlow(std::function<void(Ticket)> answer) = 0;
  virtual void LaunchReviewFlow(const std::string& ticket) = 0;
};

}  // namespace Tillory
