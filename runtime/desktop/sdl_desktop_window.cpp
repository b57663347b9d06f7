// The only file that speaks to SDL.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/desktop/audio_bridge.h"
#include "runtime/desktop/audio_mixer.h"
#include "runtime/desktop/desktop_input.h"
#include "runtime/desktop/display_watch.h"
#include "runtime/desktop/desktop_window.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"

namespace rt::desktop {
namespace {

using Type = DesktopEvent::Type;

rt::KeyCode KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<rt::KeyCode>(static_cast<int>(rt::KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<rt::KeyCode>(static_cast<int>(rt::KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_BACKSPACE: return rt::KeyCode::Backspace;
    case SDLK_TAB: return rt::KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return rt::KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return rt::KeyCode::Escape;
    case SDLK_SPACE: return rt::KeyCode::Space;
    case SDLK_DELETE: return rt::KeyCode::Delete;
    case SDLK_UP: return rt::KeyCode::UpArrow;
    case SDLK_DOWN: return rt::KeyCode::DownArrow;
    case SDLK_RIGHT: return rt::KeyCode::RightArrow;
    case SDLK_LEFT: return rt::KeyCode::LeftArrow;
    case SDLK_MENU:
    case SDLK_APPLICATION: return rt::KeyCode::Menu;
    default: return rt::KeyCode::None;
  }
}

int ButtonOf(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

class SdlWindow final : public DesktopWindow {
 public:
  explicit SdlWindow(const WindowOptions& options) : options_(options), input_(options.designWidth, options.designHeight) {}

  ~SdlWindow() override {
    if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
    bridge_.reset();
    mixer_.reset();
    // The picture's surface is memory alone, freed with or without a display.
    if (picture_) SDL_FreeSurface(picture_);
    // Without a display there is nothing else to take down: every call would only fail again.
    if (DisplayLost()) return;
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool Init(std::string* error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error, "no display");
    // SDL falls back to drivers that show nothing; only a driver asked for by name may be one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
        !(asked && !std::strcmp(asked, driver))) {
      if (error) *error = std::string("SDL found only its ") + driver + " driver, which shows nothing";
      return false;
    }
    int width = options_.designWidth, height = options_.designHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // A smaller desktop gets the largest window of the design's aspect that fits.
      const PixelArea fit = FitLetterbox(std::min(width, usable.w), std::min(height, usable.h), width, height);
      width = fit.width;
      height = fit.height;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return Fail(error, "cannot open a window");
    SDL_SetWindowMinimumSize(window_, 160, 90);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // OpenGL drawn by the processor (a virtual display, a machine without a graphics driver)
    // spends its threads compositing the whole window every frame: the picture goes into the
    // window's own surface instead, and only its changed rectangles to the display. A renderer
    // the user names (SDL_RENDER_DRIVER) is kept.
    if (!std::getenv("SDL_RENDER_DRIVER") && (!renderer_ || GlDrawnInSoftware())) {
      if (renderer_) SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      // The display's own surface, not one SDL would make of a renderer again.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (SDL_GetWindowSurface(window_)) return Opened();
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return Fail(error, "cannot draw into the window");
    return Opened();
  }

  bool Opened() {
    WatchDisplayOf(window_);
    FeedSize();
    if (options_.sound) OpenSound();
    return true;
  }

  void PumpEvents() override {
    if (DisplayLost()) return;
    const bool wantText = DesktopInput::WantsText();
    if (wantText != SDL_IsTextInputActive()) wantText ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
  }

  bool QuitRequested() const override { return input_.QuitRequested() || DisplayLost(); }

  rt::Vector2 WindowPointOf(rt::Vector2 screenPoint) const override { return input_.viewport().ToWindow(screenPoint); }

  void SyncAudio() override {
    if (bridge_) bridge_->Sync();
  }

  void Present(const std::vector<rt::PixelBox>& changed) override {
    if (DisplayLost()) return;
    const int w = rt::Screen::Width(), h = rt::Screen::Height();
    const std::vector<rt::Color32>& px = rt::ScreenPixels();
    if (w <= 0 || h <= 0 || px.size() != static_cast<size_t>(w) * h) return;
    renderer_ ? PresentThroughRenderer(changed, px, w, h) : PresentIntoSurface(changed, px, w, h);
  }

  AudioMixer* mixer() override { return mixer_.get(); }

 private:
  static bool Fail(std::string* error, const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  }

  // Copies the rows of `b` (within the screen) into `target` (a pitch a row), which keeps them
  // top down: the engine's run bottom up.
  static void CopyFlipped(const std::vector<rt::Color32>& px, int w, int h, const rt::PixelBox& b, void* target,
                          int pitch, int targetX, int targetY) {
    for (int y = b.y0; y < b.y1; ++y)
      std::memcpy(static_cast<uint8_t*>(target) + static_cast<size_t>(targetY + (b.y1 - 1 - y)) * pitch +
                      static_cast<size_t>(targetX) * 4,
                  px.data() + static_cast<size_t>(y) * w + b.x0, static_cast<size_t>(b.x1 - b.x0) * 4);
    (void)h;
  }

  // The screen's rectangle `b` on the window's top-down rows.
  static SDL_Rect Flipped(const rt::PixelBox& b, int h) { return {b.x0, h - b.y1, b.x1 - b.x0, b.y1 - b.y0}; }

  // Through a streaming texture and the renderer's own present (letterboxed and scaled).
  void PresentThroughRenderer(const std::vector<rt::PixelBox>& changed, const std::vector<rt::Color32>& px, int w, int h) {
    bool whole = false;
    if (!texture_ || textureWidth_ != w || textureHeight_ != h) {
      if (texture_) SDL_DestroyTexture(texture_);
      // Bytes R, G, B, A in memory, as the engine's pixels are kept.
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      textureWidth_ = w;
      textureHeight_ = h;
      whole = true;
    }
    if (!texture_) return;
    // An unchanged picture stands in the window as it was last shown, unless the window system
    // lost it (uncovered, resized, restored).
    if (changed.empty() && !stale_ && !whole) return;
    stale_ = false;
    // Only what changed is uploaded.
    const std::vector<rt::PixelBox> all{{0, 0, w, h}};
    for (const rt::PixelBox& box : whole ? all : changed) {
      const rt::PixelBox b = box.Intersect({0, 0, w, h});
      SDL_Rect r = Flipped(b, h);
      void* target = nullptr;
      int pitch = 0;
      if (r.w <= 0 || r.h <= 0 || SDL_LockTexture(texture_, &r, &target, &pitch) != 0) continue;
      CopyFlipped(px, w, h, b, target, pitch, 0, 0);
      SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PixelArea& a = input_.viewport().area();
    const SDL_Rect to{a.x, a.y, a.width, a.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
  }

  // Into the window's surface: the picture is kept top down in a surface of its own; a window of
  // the picture's size gets the changed rectangles copied and sent to the display alone, any
  // other size the letterboxed picture, scaled, whole.
  void PresentIntoSurface(const std::vector<rt::PixelBox>& changed, const std::vector<rt::Color32>& px, int w, int h) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    bool whole = stale_ || window != lastSurface_;
    if (!picture_ || picture_->w != w || picture_->h != h) {
      if (picture_) SDL_FreeSurface(picture_);
      picture_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
      whole = true;
    }
    if (!picture_) return;
    if (changed.empty() && !whole) return;
    stale_ = false;
    lastSurface_ = window;
    const std::vector<rt::PixelBox> all{{0, 0, w, h}};
    const std::vector<rt::PixelBox>& boxes = whole ? all : changed;
    for (const rt::PixelBox& box : boxes) {
      const rt::PixelBox b = box.Intersect({0, 0, w, h});
      if (!b.Empty()) CopyFlipped(px, w, h, b, picture_->pixels, picture_->pitch, b.x0, h - b.y1);
    }
    const PixelArea& a = input_.viewport().area();
    if (window->w == w && window->h == h && a.x == 0 && a.y == 0 && a.width == w && a.height == h) {
      std::vector<SDL_Rect> rects;
      for (const rt::PixelBox& box : boxes) {
        const rt::PixelBox b = box.Intersect({0, 0, w, h});
        if (b.Empty()) continue;
        SDL_Rect r = Flipped(b, h);
        SDL_Rect to = r;
        SDL_BlitSurface(picture_, &r, window, &to);
        rects.push_back(r);
      }
      if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
      return;
    }
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    SDL_Rect to{a.x, a.y, a.width, a.height};
    SDL_BlitScaled(picture_, nullptr, window, &to);
    SDL_UpdateWindowSurface(window_);
  }

  // The renderer draws through OpenGL, and OpenGL is a software rasteriser (Mesa's llvmpipe,
  // softpipe or swrast).
  bool GlDrawnInSoftware() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
      return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    const std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
      if (renderer.find(soft) != std::string::npos) return true;
    return false;
  }

  void FeedSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (renderer_) {
      SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    } else {
      SDL_GetWindowSizeInPixels(window_, &dw, &dh);
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window_)), &dpi, nullptr, nullptr) != 0) dpi = 0;
    DesktopEvent r = DesktopEvent::Of(Type::Resized);
    r.width = w;
    r.height = h;
    r.drawableWidth = dw;
    r.drawableHeight = dh;
    r.dpi = dpi;
    input_.Feed(r);
  }

  // Whether the machine has somewhere to play: a sound card, a sound server's socket, or a
  // driver named by the user. Without one SDL's probing only fills stderr with the sound
  // libraries' own complaints.
  static bool SoundPlausible() {
    if (const char* asked = std::getenv("SDL_AUDIODRIVER"); asked && *asked) return true;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ignored))
      if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
      const std::filesystem::path dir(runtime);
      if (std::filesystem::exists(dir / "pulse" / "native", ignored) || std::filesystem::exists(dir / "pipewire-0", ignored))
        return true;
    }
    return std::getenv("PULSE_SERVER") != nullptr;
  }

  void OpenSound() {
    if (!SoundPlausible()) {
      rt::Debug::LogWarning("sound: no audio device, the game runs silent (no sound card or sound server)");
      return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      rt::Debug::LogWarning(std::string("sound: no audio device, the game runs silent (") + SDL_GetError() + ")");
      return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlWindow::AudioCallback;
    want.userdata = this;
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!audioDevice_) {
      rt::Debug::LogWarning(std::string("sound: no audio device, the game runs silent (") + SDL_GetError() + ")");
      return;
    }
    mixer_ = std::make_unique<AudioMixer>(have.freq);
    bridge_ = std::make_unique<AudioBridge>(*mixer_);
    SDL_PauseAudioDevice(audioDevice_, 0);
  }

  static void AudioCallback(void* self, Uint8* stream, int bytes) {
    auto* w = static_cast<SdlWindow*>(self);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (w->mixer_) {
      w->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
    } else {
      std::fill(stream, stream + bytes, Uint8{0});
    }
  }

  void Translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        input_.Feed(DesktopEvent::Of(Type::Quit));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: input_.Feed(DesktopEvent::Of(Type::Quit)); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: input_.Feed(DesktopEvent::Of(Type::FocusLost)); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: input_.Feed(DesktopEvent::Of(Type::FocusGained)); break;
          case SDL_WINDOWEVENT_MINIMIZED: input_.Feed(DesktopEvent::Of(Type::Minimized)); break;
          case SDL_WINDOWEVENT_RESTORED:
            stale_ = true;
            input_.Feed(DesktopEvent::Of(Type::Restored));
            break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            stale_ = true;
            FeedSize();
            break;
          default: break;
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input_.Feed(DesktopEvent::Mouse(Type::MouseMove, e.motion.x + 0.5f, e.motion.y + 0.5f));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = ButtonOf(e.button.button);
        if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
        input_.Feed(DesktopEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp,
                                        e.button.x + 0.5f, e.button.y + 0.5f, button));
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        DesktopEvent w = DesktopEvent::Of(Type::Wheel);
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        w.wheelX = static_cast<float>(e.wheel.x) * flip;
        w.wheelY = static_cast<float>(e.wheel.y) * flip;
        input_.Feed(w);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Type t = e.type == SDL_FINGERDOWN ? Type::FingerDown : e.type == SDL_FINGERUP ? Type::FingerUp : Type::FingerMove;
        input_.Feed(DesktopEvent::Finger(t, static_cast<int64_t>(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        input_.Feed(DesktopEvent::Key(e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, KeyOf(e.key.keysym.sym),
                                      e.key.repeat != 0));
        break;
      case SDL_SYSWMEVENT:
        TakeDisplayMessage(e);
        break;
      case SDL_TEXTINPUT: {
        DesktopEvent t = DesktopEvent::Of(Type::Text);
        t.text = e.text.text;
        input_.Feed(t);
        break;
      }
      default:
        break;
    }
  }

  WindowOptions options_;
  DesktopInput input_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  SDL_Surface* picture_ = nullptr;      // without a renderer: the picture, top down
  SDL_Surface* lastSurface_ = nullptr;  // the window's surface it was last copied into
  bool stale_ = true;  // the window shows nothing of the picture until the next present
  SDL_AudioDeviceID audioDevice_ = 0;
  std::unique_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioBridge> bridge_;
};

}  // namespace

bool DesktopWindow::DisplayNamed() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string* error) {
  auto window = std::make_unique<SdlWindow>(options);
  if (!window->Init(error)) return nullptr;
  return window;
}

}  // namespace rt::desktop
