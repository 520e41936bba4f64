// One plain-text request to the web.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Tillory {

// The body of a successful GET; nothing on a connection error, an error status, a time-out or an oversized answer.
// It blocks, so call it on the pool.
std::optional<std::string> HttpGetText(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace Tillory
