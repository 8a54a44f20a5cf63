/*
 * Opens an SDL window with a renderer, turns SDL's events into engine input and shows the engine's
 * finished frames through one streaming texture. SDL is reached through a table of function
 * pointers, filled on first use. Poll and Present do nothing until Open has succeeded; Close
 * undoes Open and also cleans up after a renderer that could not be made. Sound runs beside this
 * in SDL's audio callbacks, which pull the mix and push microphone samples.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/picture/RenderTarget.h"

namespace engine {
namespace {

// SDL, and the forty libraries it brings (X11, Wayland, PulseAudio, D-Bus...),
// load when a window opens rather than with the game: a headless launch,
// every test and benchmark of the executable, does not pay for them.
#define PURR_SDL_FUNCTIONS(X) \
  X(SDL_CloseAudioDevice) \
  X(SDL_CreateRenderer) \
  X(SDL_CreateTexture) \
  X(SDL_CreateWindow) \
  X(SDL_DestroyRenderer) \
  X(SDL_DestroyTexture) \
  X(SDL_DestroyWindow) \
  X(SDL_DisableScreenSaver) \
  X(SDL_EnableScreenSaver) \
  X(SDL_GetAudioDeviceName) \
  X(SDL_GetError) \
  X(SDL_GetNumAudioDevices) \
  X(SDL_GetRendererOutputSize) \
  X(SDL_GetWindowSize) \
  X(SDL_Init) \
  X(SDL_IsScreenSaverEnabled) \
  X(SDL_LockTexture) \
  X(SDL_OpenAudioDevice) \
  X(SDL_PauseAudioDevice) \
  X(SDL_PollEvent) \
  X(SDL_Quit) \
  X(SDL_RenderClear) \
  X(SDL_RenderCopy) \
  X(SDL_RenderPresent) \
  X(SDL_UnlockTexture)

// Each member takes its type from the SDL header by decltype, so calls through the table are
// type-checked like direct ones without linking to SDL.
struct SdlLibrary {
#define PURR_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  PURR_SDL_FUNCTIONS(PURR_SDL_MEMBER)
#undef PURR_SDL_MEMBER
  std::string error;  // why it is not there; empty when loaded
};

const SdlLibrary& Sdl() {
  // Built once, by the first caller; a failed load is remembered and not tried again. The handle
  // is never closed, because the pointers are used for the rest of the process.
  static const SdlLibrary lib = [] {
    SdlLibrary l;
    void* h = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* why = dlerror();
      l.error = std::string("SDL could not be loaded: ") + (why ? why : "not found");
      // All pointers are still null here, which is why Open looks at `error` before it calls
      // anything in the table.
      return l;
    }
// Only the first missing function is named in `error`; the search goes on through the rest.
#define PURR_SDL_FIND(name)                                      \
  l.name = reinterpret_cast<decltype(&::name)>(dlsym(h, #name)); \
  if (!l.name && l.error.empty()) l.error = "SDL has no " #name;
    PURR_SDL_FUNCTIONS(PURR_SDL_FIND)
#undef PURR_SDL_FIND
    return l;
  }();
  return lib;
}

// ALSA prints its own lines on standard error while SDL looks for a sound
// card; the window says in one line of its own when there is none. SDL opens
// the same library, so the handler set here is the one it reports through.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
  // The handle stays open so that the library, and the handler set in it, remain loaded when SDL
  // opens it later.
  void* h = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!h) return;  // no ALSA: nothing to quieten
  using SetHandler = decltype(&::snd_lib_error_set_handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(h, "snd_lib_error_set_handler"))) set(&QuietAlsa);
}

// SDL's capture devices as the game's microphones.
class SdlMicrophone : public MicrophoneBackend {
 public:
  std::vector<MicrophoneDevice> Devices() override {
    std::vector<MicrophoneDevice> out;
    // The argument 1 asks for capture devices. SDL answers -1 when it cannot list them, and the
    // loop then yields an empty list.
    int n = Sdl().SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
      if (const char* name = Sdl().SDL_GetAudioDeviceName(i, 1)) {
        MicrophoneDevice d;
        d.name = name;
        out.push_back(d);
      }
    return out;
  }
  bool Open(const std::string& device, int frequency) override {
    // Reopening a device replaces its earlier capture, so the map holds at most one per name and
    // none is leaked.
    Close(device);
    // On the heap because SDL keeps this address for the callback. `open_` owns it once the device
    // is open; on failure it is deleted here.
    auto* ctx = new Capture{device};
    SDL_AudioSpec want{}, have{};
    want.freq = frequency > 0 ? frequency : 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlMicrophone::Callback;
    want.userdata = ctx;
    // The final 0 allows no deviation from `want`: SDL converts if the hardware differs, so the
    // callback can count on mono floats at the requested rate.
    SDL_AudioDeviceID id = Sdl().SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
    if (!id) {
      Log::Warning(std::string("microphone ") + device + ": " + Sdl().SDL_GetError());
      delete ctx;
      return false;
    }
    ctx->id = id;
    open_[device] = ctx;
    // SDL opens devices paused; nothing is captured before this call.
    Sdl().SDL_PauseAudioDevice(id, 0);
    return true;
  }
  void Close(const std::string& device) override {
    auto it = open_.find(device);
    if (it == open_.end()) return;
    Sdl().SDL_CloseAudioDevice(it->second->id);  // waits for the callback to end
    // Freed only after the device is closed, since the callback reads it until then.
    delete it->second;
    open_.erase(it);
  }
  // Close receives a reference to the key inside the map's own node. It must not read the name
  // after erasing the entry.
  ~SdlMicrophone() override {
    while (!open_.empty()) Close(open_.begin()->first);
  }

 private:
  struct Capture {
    std::string device;
    SDL_AudioDeviceID id = 0;
  };
  // Runs on SDL's audio thread. `len` counts bytes: 4096 bytes are 1024 mono samples.
  static void Callback(void* user, Uint8* stream, int len) {
    auto* c = static_cast<Capture*>(user);
    Microphone::Deliver(c->device, reinterpret_cast<const float*>(stream), static_cast<size_t>(len) / sizeof(float));
  }
  std::map<std::string, Capture*> open_;
};

void MixCallback(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<float*>(stream);
  // A stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes holds 1024 frames. The
  // channel count and rate passed on must match what Open requests.
  int frames = len / static_cast<int>(sizeof(float) * 2);
  Audio::Mix(out, frames, 2, 44100);
}

// An empty result means the key has no name here, and Poll drops the event. Letters and digits are
// found by their distance from the first of their range: SDLK_c is 2 past SDLK_a and gives "c".
std::string KeyName(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_RETURN: return "return";
    default: break;
  }
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('a' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  return {};
}
}  // namespace

struct GameWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texW = 0, texH = 0;
  SDL_AudioDeviceID audio = 0;
  // Separate from `window`: a quit event clears this while the window itself lives on until Close.
  bool open = false;
  bool mouseDown = false;
  std::vector<uint32_t> flipped;
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(const Options& o, std::string& error) {
  if (!Sdl().error.empty()) {
    error = "no window: " + Sdl().error;
    return false;
  }
  if (o.audio) QuietenAlsa();
  if (Sdl().SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (o.audio ? SDL_INIT_AUDIO : 0)) != 0) {
    error = std::string("no window: ") + Sdl().SDL_GetError();
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  impl_->window = Sdl().SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                   o.height, flags);
  if (!impl_->window) {
    error = std::string("no window: ") + Sdl().SDL_GetError();
    // Close calls SDL_Quit only when a window exists, so this path has to do it itself. The
    // renderer failure below can leave everything to Close.
    Sdl().SDL_Quit();
    return false;
  }
  impl_->renderer = Sdl().SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer with vsync, the software one is tried before giving up.
  if (!impl_->renderer) impl_->renderer = Sdl().SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    error = std::string("no renderer: ") + Sdl().SDL_GetError();
    Close();
    return false;
  }
  impl_->open = true;
  // Needs the renderer, since the size is read from its output. On a high-DPI display that can
  // exceed the requested size, for example 1080 x 1920 for a 540 x 960 window.
  Screen::Set(width(), height());
  if (o.audio) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &MixCallback;
    // A null name picks the default output. Failure is only logged, and Open still succeeds.
    impl_->audio = Sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (impl_->audio) {
      // Set before the device is unpaused, so the engine already knows who drives the mix when the
      // first callback comes.
      Audio::SetDeviceDriven(true);
      Sdl().SDL_PauseAudioDevice(impl_->audio, 0);
    } else {
      Log::Warning(std::string("no sound card: the game plays without sound (") + Sdl().SDL_GetError() + ")");
    }
    Microphone::SetBackend(std::make_shared<SdlMicrophone>());
  }
  return true;
}

// Can be called repeatedly, and after an Open that failed: each handle is tested and then cleared.
// The output device goes first so that no mix callback runs during the rest; then texture,
// renderer and window, each before the object it was made from.
void GameWindow::Close() {
  if (impl_->audio) {
    Sdl().SDL_CloseAudioDevice(impl_->audio);
    impl_->audio = 0;
    Audio::SetDeviceDriven(false);
  }
  Microphone::SetBackend(nullptr);
  if (impl_->texture) Sdl().SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) Sdl().SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) Sdl().SDL_DestroyWindow(impl_->window);
  // Judged by the window and not by `open`, which is already false after a quit event or when no
  // renderer could be made; SDL_Quit is due in both cases.
  bool wasOpen = impl_->window != nullptr;
  impl_->texture = nullptr;
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  impl_->open = false;
  if (wasOpen) Sdl().SDL_Quit();
}

bool GameWindow::isOpen() const { return impl_->open; }

// Zero while there is no renderer, as before Open and after Close.
int GameWindow::width() const {
  int w = 0, h = 0;
  if (impl_->renderer) Sdl().SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int GameWindow::height() const {
  int w = 0, h = 0;
  if (impl_->renderer) Sdl().SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

bool GameWindow::Poll() {
  if (!impl_->open) return false;
  // The game may ask the display to stay awake while it runs.
  bool awake = Screen::sleepTimeout() == Screen::kNeverSleep;
  // The two are equal just when the saver is in the wrong state: awake wanted but saver enabled,
  // or not wanted but saver disabled. Otherwise SDL is left alone.
  if (awake == static_cast<bool>(Sdl().SDL_IsScreenSaverEnabled())) {
    if (awake) Sdl().SDL_DisableScreenSaver();
    else Sdl().SDL_EnableScreenSaver();
  }
  SDL_Event e;
  int h = height();
  // Window coordinates to drawable pixels, origin bottom left.
  auto scale = [this](int x, int y, float& ox, float& oy) {
    // Example: in a 540 x 960 window with 1080 x 1920 drawable pixels, a click at (270, 240)
    // becomes (540, 1440). The lower bound of 1 below avoids dividing by zero.
    int ww = 1, wh = 1;
    Sdl().SDL_GetWindowSize(impl_->window, &ww, &wh);
    ox = static_cast<float>(x) * width() / std::max(ww, 1);
    oy = static_cast<float>(height()) - static_cast<float>(y) * height() / std::max(wh, 1);
  };
  using Kind = WindowInput::Kind;
  // To the host's intercept first, then to the game's input.
  auto pointer = [this](Kind kind, float px, float py, int finger) {
    if (intercept && intercept(WindowInput{kind, px, py, finger})) return;
    if (kind == Kind::Down) Input::PointerDown(px, py, finger);
    else if (kind == Kind::Move) Input::PointerMove(px, py, finger);
    else Input::PointerUp(px, py, finger);
  };
  // Drains the whole queue, even past a quit event; the result is given only at the end.
  while (Sdl().SDL_PollEvent(&e)) {
    float x, y;
    switch (e.type) {
      case SDL_QUIT: impl_->open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::Set(width(), height());
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && onPause) onPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && onPause) onPause(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events. Those are skipped here, or each touch would
        // arrive twice, once more through the finger events below.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        scale(e.button.x, e.button.y, x, y);
        impl_->mouseDown = true;
        pointer(Kind::Down, x, y, 0);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        scale(e.motion.x, e.motion.y, x, y);
        pointer(Kind::Move, x, y, 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        scale(e.button.x, e.button.y, x, y);
        impl_->mouseDown = false;
        pointer(Kind::Up, x, y, 0);
        break;
      case SDL_FINGERDOWN:
        // Finger positions run from 0 to 1 with the origin at the top: y 0.25 at height 1920 gives
        // 1440. The remainder keeps finger numbers small, so id 23 becomes finger 3.
        pointer(Kind::Down, e.tfinger.x * width(), h - e.tfinger.y * h, static_cast<int>(e.tfinger.fingerId % 10));
        break;
      case SDL_FINGERMOTION:
        pointer(Kind::Move, e.tfinger.x * width(), h - e.tfinger.y * h, static_cast<int>(e.tfinger.fingerId % 10));
        break;
      case SDL_FINGERUP:
        pointer(Kind::Up, e.tfinger.x * width(), h - e.tfinger.y * h, static_cast<int>(e.tfinger.fingerId % 10));
        break;
      case SDL_KEYDOWN:
        // A held key is reported as one press, without the repeats.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          if (!intercept || !intercept(WindowInput{Kind::Back, 0, 0, 0})) Input::Back();
        } else if (auto name = KeyName(e.key.keysym.sym); !name.empty()) {
          Input::Key(name, true);
        }
        break;
      case SDL_KEYUP:
        if (auto name = KeyName(e.key.keysym.sym); !name.empty()) Input::Key(name, false);
        break;
      default: break;
    }
  }
  return impl_->open;
}

void GameWindow::Present(const RenderTarget& frame) {
  if (!impl_->open) return;
  int w = frame.width(), hgt = frame.height();
  // The texture follows the frame's size, not the window's, so resizing the window alone does not
  // rebuild it; the copy to the whole target does the scaling.
  if (!impl_->texture || impl_->texW != w || impl_->texH != hgt) {
    if (impl_->texture) Sdl().SDL_DestroyTexture(impl_->texture);
    impl_->texture =
        Sdl().SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, hgt);
    impl_->texW = w;
    impl_->texH = hgt;
  }
  if (!impl_->texture) return;
  // Our rows go bottom-up; the window's top-down.
  void* pixels = nullptr;
  int pitch = 0;
  if (Sdl().SDL_LockTexture(impl_->texture, nullptr, &pixels, &pitch) == 0) {
    // Copied row by row because the order is reversed and `pitch` may be larger than the `w * 4`
    // bytes of a row. With 960 rows, window row 0 comes from frame row 959.
    for (int y = 0; y < hgt; ++y)
      std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch, frame.row(hgt - 1 - y),
                  static_cast<size_t>(w) * 4);
    Sdl().SDL_UnlockTexture(impl_->texture);
  }
  // Also reached when the lock failed; the texture is then drawn with what it already holds.
  Sdl().SDL_RenderClear(impl_->renderer);
  Sdl().SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
  Sdl().SDL_RenderPresent(impl_->renderer);
}

}  // namespace engine
