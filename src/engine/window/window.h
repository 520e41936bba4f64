// The window, its GL context, and the events that come from it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/math.h"

union SDL_Event;

namespace Tillory {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  // Draws into memory; needs no display and gets no events.
  bool offscreen = false;
  bool mouseIsFinger = false;
};

enum class WindowEvent { Quit, Minimized, Restored, FocusLost, FocusGained };

class Window {
 public:
  // Throws std::runtime_error, with one line for the player, when there is no usable display.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Vec2 PixelSize() const;
  // Feeds what the player did to the input, and returns what happened to the window. SIGINT and SIGTERM are a Quit.
  std::vector<WindowEvent> Poll();
  // Sleeps until there is something to poll.
  void WaitForEvent();
  void Present();

 private:
  struct Native;

  void FollowInput();
  void Feed(const SDL_Event& event);
  void FeedFinger(const SDL_Event& event);
  void FeedMouseButton(const SDL_Event& event);
  void FeedMouseMotion(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;

  std::unique_ptr<Native> native;
  bool mouseIsFinger;
  // The device's id of the finger in each slot; the slot is the finger's id in the game.
  std::vector<int64_t> fingers;
};

}  // namespace Tillory
