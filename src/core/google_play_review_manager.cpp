/*
 * Asks the review service for a ticket, suspends until the answer arrives, and launches the prompt
 * with it; an empty ticket ends the routine silently.
 */
#include "core/google_play_review_manager.h"

#include "engine/async/wait.h"
#include "platform/notifications.h"
#include "platform/service.h"

namespace Tillory::Quornfield {

Routine GooglePlayReviewManager::StartTheReview() {
  Answer<ReviewService::Ticket> answer;
  Service<ReviewService>().RequestReviewFlow(answer);
  if (const ReviewService::Ticket ticket = co_await answer.Get()) Service<ReviewService>().LaunchReviewFlow(*ticket);
}

}  // namespace Tillory::Quornfield
