/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL events into game input. Poll
 * does the work of a frame: it brings the mouse lock and text entry in line with what Input asks
 * for, drains the SDL queue, and reports the screen size. Each event is offered both to the list
 * of window events that Poll returns and to Feed, which sorts it by device. Positions leave here
 * in pixels with y growing upwards, while SDL counts y from the top.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/input/input_feed.h"

namespace Tillory {

namespace {
// Marks a free slot in the list of fingers.
constexpr int64_t kNoFinger = INT64_MIN;
// The id of the mouse while it stands in for a finger; real fingers never get this far.
constexpr int kMouseFinger = 99;
constexpr glm::ivec2 kSmallestWindow{320, 180};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILLORY_FINDS_LEAKS 1
#endif
#endif

#ifdef TILLORY_FINDS_LEAKS
// The graphics driver keeps a little memory until the process ends and is unloaded before the leak report, which
// then cannot name it. Keeping every library that is loaded now lets the report name them, and the list below
// leave out what is theirs.
void KeepLibrariesForLeakReports() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE keeps it mapped until
        // the process ends. The main program is listed with an empty name and is passed over.
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepLibrariesForLeakReports() {}
#endif

// Relies on Key listing the letters, and the digits 1 to 9, without gaps and in the order of the
// scancodes: C is two steps after A in both.
Key Offset(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// By place on the keyboard, so WASD is where it belongs in every layout.
Key KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(Key::A, code - SDL_SCANCODE_A);
  // SDL puts 0 after 9, not before 1, so both zero keys are in the table below.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Offset(Key::Digit1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return Offset(Key::Digit1, code - SDL_SCANCODE_KP_1);
  static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
      {SDL_SCANCODE_0, Key::Digit0},         {SDL_SCANCODE_KP_0, Key::Digit0},
      {SDL_SCANCODE_SPACE, Key::Space},      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},   {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_DELETE, Key::Delete},    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_TAB, Key::Tab},          {SDL_SCANCODE_LSHIFT, Key::Shift},
      {SDL_SCANCODE_RSHIFT, Key::Shift},     {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},        {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},      {SDL_SCANCODE_HOME, Key::Home},
      {SDL_SCANCODE_END, Key::End},          {SDL_SCANCODE_PERIOD, Key::Period},
      {SDL_SCANCODE_KP_PERIOD, Key::Period}, {SDL_SCANCODE_COMMA, Key::Period}};
  for (const auto& [scancode, key] : kOthers) {
    if (scancode == code) return key;
  }
  return Key::None;
}

std::optional<WindowEvent> AsWindowEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return WindowEvent::Quit;
  // On a phone the app goes to the background without a window event, so these two stand for
  // minimizing and restoring.
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return WindowEvent::Minimized;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) return WindowEvent::Restored;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent::Restored;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent::FocusGained;
    default:
      return std::nullopt;
  }
}

[[noreturn]] void Refuse(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

void StartVideo(bool offscreen) {
  // Without a display SDL would fall back to drawing into memory, and the player would see nothing at all.
  const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  // A driver named in the environment skips this check, since it may need no display.
  if (!offscreen && !hasDisplay && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (offscreen) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment; a plain SDL_SetHint, as
    // used for the visible window below, gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL then installs no handlers of its own for SIGINT and SIGTERM, so they do not become an
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // SDL tries the drivers in the order listed, so Wayland is used only when X11 fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  // Without these two, SDL would also report a touch as a mouse press, or a mouse press as a
  // touch, and one press could be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Refuse("The display cannot be used");
}
}  // namespace

struct Window::Native {
  ~Native() {
    // The context goes before the window it was made for. Either is null if the constructor threw
    // before making it.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // Only video is ours: quitting all of SDL pulled the sound system from under the audio thread.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const WindowOptions& options)
    : native(std::make_unique<Native>()), mouseIsFinger(options.mouseIsFinger) {
  StartVideo(options.offscreen);
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  native->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                       options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!native->window) Refuse("The window cannot be opened");
  native->context = SDL_GL_CreateContext(native->window);
  if (!native->context) Refuse("The display has no OpenGL ES 3.0");
  // Comes after the context, because making that is what loads the graphics driver.
  KeepLibrariesForLeakReports();
  if (options.offscreen) return;

  SDL_SetWindowMinimumSize(native->window, kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  // SDL 2 may begin with text input switched on; FollowInput starts it again once a field asks for
  // it.
  SDL_StopTextInput();
}

Window::~Window() = default;

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
  // At least 1 by 1, so that it can be divided by.
  return glm::max(size, 1);
}

Vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(native->window, &points.x, &points.y);
  // Flips y in window points and then scales to pixels. In a window of 640 by 360 points and 1280
  // by 720 pixels, (100, 60) becomes (100, 300) and then (200, 600).
  return Vec2(x, points.y - y) * PixelSize() / Vec2(glm::max(points, 1));
}

std::vector<WindowEvent> Window::Poll() {
  // Goes first, so that the mouse mode which the handlers look at already matches what Input asks
  // for.
  FollowInput();
  std::vector<WindowEvent> happened;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (const std::optional<WindowEvent> change = AsWindowEvent(event)) happened.push_back(*change);
    Feed(event);
  }
  // Goes after the queue is drained, so that a resize among the events is counted in.
  InputFeed::ScreenSize(PixelSize());
  return happened;
}

// With a time-out, because a signal that lands on another thread does not end the wait.
void Window::WaitForEvent() {
  constexpr int kLongestWaitMs = 500;
  // With null in place of an event SDL leaves what arrived in the queue, where Poll finds it.
  SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

void Window::Present() { SDL_GL_SwapWindow(native->window); }

void Window::FollowInput() {
  // A mouse that stands in for a finger is never locked, as it needs a position.
  const bool locked = Input::PointerLocked() && !mouseIsFinger;
  if (locked != static_cast<bool>(SDL_GetRelativeMouseMode())) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  if (Input::TextEntry() && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!Input::TextEntry() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Window::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedMouseButton(event);
    case SDL_MOUSEMOTION:
      return FeedMouseMotion(event);
    case SDL_MOUSEWHEEL:
      return InputFeed::Wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
      return InputFeed::KeyDown(KeyAt(event.key.keysym.scancode));
    case SDL_KEYUP:
      return InputFeed::KeyUp(KeyAt(event.key.keysym.scancode));
    case SDL_TEXTINPUT:
      return InputFeed::Text(event.text.text);
    default:
      return;
  }
}

void Window::FeedFinger(const SDL_Event& event) {
  // Takes the finger's own slot, else the first free one, else a new one. With fingers 7 and 9 in
  // slots 0 and 1, lifting 7 frees slot 0 for the next finger, while 9 keeps slot 1.
  auto slot = std::ranges::find(fingers, event.tfinger.fingerId);
  if (slot == fingers.end()) slot = std::ranges::find(fingers, kNoFinger);
  if (slot == fingers.end()) slot = fingers.insert(fingers.end(), kNoFinger);
  *slot = event.type == SDL_FINGERUP ? kNoFinger : event.tfinger.fingerId;

  PointerPhase phase = PointerPhase::Move;
  if (event.type != SDL_FINGERMOTION) phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down : PointerPhase::Up;
  // A lifted finger's slot is free by now but its place in the list stays, so the lift carries the
  // same id as the press. Touch positions run from 0 to 1 and are scaled by the size in pixels.
  InputFeed::Pointer(
      {static_cast<int>(slot - fingers.begin()), phase, Vec2(event.tfinger.x, 1 - event.tfinger.y) * PixelSize()});
}

// The lock may change while a button is down, so a release ends both the key and the pointer.
void Window::FeedMouseButton(const SDL_Event& event) {
  const bool left = event.button.button == SDL_BUTTON_LEFT;
  if (!left && event.button.button != SDL_BUTTON_RIGHT) return;
  const Key key = left ? Key::MouseLeft : Key::MouseRight;
  const int id = mouseIsFinger ? kMouseFinger : kMousePointer;
  const Vec2 position = ToPixels(event.button.x, event.button.y);

  if (event.type == SDL_MOUSEBUTTONUP) {
    InputFeed::KeyUp(key);
    if (left) InputFeed::Pointer({id, PointerPhase::Up, position});
  } else if (SDL_GetRelativeMouseMode()) {
    // A locked mouse has no position to press at, so its press is fed as a key only.
    InputFeed::KeyDown(key);
  } else if (left) {
    InputFeed::Pointer({id, PointerPhase::Down, position});
  }
}

void Window::FeedMouseMotion(const SDL_Event& event) {
  const Vec2 position = ToPixels(event.motion.x, event.motion.y);
  // The movement is given only while the mouse is locked; y is flipped, but it is not scaled to
  // pixels as the position is.
  InputFeed::MouseMoved(position, SDL_GetRelativeMouseMode() ? Vec2(event.motion.xrel, -event.motion.yrel) : Vec2());
  InputFeed::Pointer({mouseIsFinger ? kMouseFinger : kMousePointer, PointerPhase::Move, position});
}

}  // namespace Tillory

#ifdef TILLORY_FINDS_LEAKS
// What the system's graphics, display and message-bus libraries keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  // The leak checker finds this function by its name and reads one pattern from each line.
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libEGL.so\nleak:libGLX_mesa.so\n"
         "leak:libLLVM\nleak:libdbus-1.so\nleak:libX11.so\n";
}
// A refusal to start stays the one line it is meant to be.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
