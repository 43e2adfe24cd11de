#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlShell.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::sdl {
namespace {
constexpr Micros kFrameMicros = 1000000 / 60;
// The allocator keeps the pages a scene freed (old textures' pixels, paintings taken) for reuse;
// a phone's budget wants them back once the screen is still.
void givePagesBack() {
#ifdef __GLIBC__
  (void)malloc_trim(0);
#endif
}

// The longest the window's loop rests while nothing on screen changes. Input, timed routines and
// animations wake it at once; this bound is for frame steps that read clocks (a countdown label,
// a flag raised by a worker thread), which wake nothing, and keeps them a tenth of a second late
// at most for next to no work.
constexpr Micros kLongestRestMicros = 100000;

void onStopSignal(int signal) { Engine::requestStop(signal); }

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Without a display SDL falls back to drawing offscreen, and a window would run unseen. With no
// display named at all, SDL is not even asked (its probes print noise of their own). A driver
// the user chose (SDL_VIDEODRIVER) is taken as it is.
std::string noDisplayBeforeStart() {
  if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return "";
  return "there is no display (DISPLAY is not set)";
}
std::string noDisplayAfterStart() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (isSet("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return "";
  return isSet("DISPLAY") ? std::string("the display ") + std::getenv("DISPLAY") + " cannot be opened"
                          : "no display can be opened";
}
}  // namespace

struct Backend::Impl {
  Engine& engine;
  Options options;
  bool sdlUp = false;
  SDL_Window* window = nullptr;
  SDL_Surface* offscreen = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FontLibrary> fonts;
  std::shared_ptr<PictureCache> pictureCache;
  std::unique_ptr<PicturePreparer> preparer;
  std::unique_ptr<SceneRenderer> scene;
  std::shared_ptr<SdlAudio> audio;
  std::shared_ptr<SdlShell> shell;
  bool windowOpen = true;
  std::string windowProblem;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  // The window's loop: events read this frame, the one that ended its rest, and whether the
  // window must be drawn again though the drawing is the same (uncovered, resized).
  int eventsThisFrame = 0;
  std::optional<SDL_Event> wakingEvent;
  bool redrawWanted = true;
  std::string shownScene;

  Impl(Engine& e, Options o) : engine(e), options(std::move(o)) {}
  ~Impl();
  void start();
  void startPreparing();
  void updateScreenSize();
  [[nodiscard]] Vec2 fromWindow(float x, float y) const;
  void handle(const SDL_Event& e);
  /// Lays out the scene (`exact`: see SceneRenderer::layOut) and draws it when it changed or
  /// `always`; true when it changed.
  bool render(bool always, bool exact = false);
  /// Waits up to `micros` for the next event (kept for the next frame).
  void rest(Micros micros);
};

void Backend::Impl::start() {
  auto& info = engine.platformServices.info;
  if (options.headless) {
    // Offscreen drawing needs no display; "unless already set" lets a developer pick one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    info.screenWidth = options.headlessWidth;
    info.screenHeight = options.headlessHeight;
    info.screenDpi = 0;
  } else {
    info.screenWidth = options.width;
    info.screenHeight = options.height;
  }
  // Stop signals are the program's to handle (stopOnSignals), in both modes; SDL would turn them
  // into a quit event that only the window's loop reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!options.headless) windowProblem = noDisplayBeforeStart();
  if (!windowProblem.empty()) {
    windowOpen = false;
    return;
  }
  startPreparing();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error(std::string("Cannot start SDL: ") + SDL_GetError());
    windowProblem = std::string("SDL cannot start its video (") + SDL_GetError() + ")";
    windowOpen = false;
    return;
  }
  sdlUp = true;
  if (!options.headless) {
    windowProblem = noDisplayAfterStart();
    if (!windowProblem.empty()) {
      windowOpen = false;
      return;
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (options.headless) {
    offscreen = SDL_CreateRGBSurfaceWithFormat(0, options.headlessWidth, options.headlessHeight, 32,
                                               SDL_PIXELFORMAT_ARGB8888);
    renderer = offscreen ? SDL_CreateSoftwareRenderer(offscreen) : nullptr;
  } else {
    // Pictures are drawn flat, one over the other: no depth or stencil buffer, each of which would
    // take as much memory as the screen (all of it the process's own under a software driver).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
      log::error(std::string("Cannot open the window: ") + SDL_GetError());
      windowProblem = std::string("the window cannot open (") + SDL_GetError() + ")";
      windowOpen = false;
      return;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    info.screenDpi = display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
  }
  if (!renderer) {
    log::error(std::string("Cannot draw: ") + SDL_GetError());
    windowOpen = !options.headless && window;
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (SDL_RendererInfo about; !options.headless && SDL_GetRendererInfo(renderer, &about) == 0)
    log::info(std::string("Drawing with SDL's ") + about.name + " renderer");
  updateScreenSize();
  fonts = std::make_unique<FontLibrary>(options.fontDirectory);
  // Kept textures in proportion to the screen, about what two or three scenes draw; on a small
  // screen no less than the next scenes' paintings ahead take.
  const auto screenBytes = static_cast<std::uint64_t>(info.screenWidth) * info.screenHeight * 4;
  const auto orInProportion = [screenBytes](std::uint64_t set, std::uint64_t least, std::uint64_t tenths) {
    return set ? set : std::max(least, screenBytes * tenths / 10);
  };
  const TextureBudgets budgets{orInProportion(options.pictureTextureBudget, 16ull << 20, 14),
                               orInProportion(options.textTextureBudget, 4ull << 20, 4)};
  scene = std::make_unique<SceneRenderer>(renderer, *fonts, std::move(preparer), pictureCache, budgets);
}

// The painters start before SDL does, so that the first scene's paintings are read back from
// the cache while SDL opens the window and its renderer, which takes most of the launch.
void Backend::Impl::startPreparing() {
  if (!options.preparePictures) return;
  if (!options.pictureCacheDirectory.empty())
    pictureCache = std::make_shared<PictureCache>(options.pictureCacheDirectory,
                                                  PictureRasterizer::drawingVersion(options.fontDirectory),
                                                  options.pictureCacheBytes);
  // The main thread draws and uploads; a few workers paint, leaving a core for the rest.
  const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
  preparer = std::make_unique<PicturePreparer>(options.fontDirectory, workers, SceneRenderer::kPicturePadding,
                                               pictureCache);
  if (pictureCache && !options.headless)
    SceneRenderer::recallFirstScene(*pictureCache, *preparer, options.width, options.height);
}

// Order matters: the scene uses the fonts and owns textures of the renderer, so it goes before
// both, and SDL_Quit comes last. Shell and audio are shared pointers that others may still hold,
// so they are detached and closed explicitly instead of relying on their destructors.
Backend::Impl::~Impl() {
  if (shell) shell->detach();
  if (audio) audio->close();
  scene.reset();
  fonts.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (offscreen) SDL_FreeSurface(offscreen);
  if (window) SDL_DestroyWindow(window);
  if (sdlUp) SDL_Quit();
}

void Backend::Impl::updateScreenSize() {
  if (!renderer || options.headless) return;
  int w = 0, h = 0;
  // A failed query or an empty size leaves the last good size in place.
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  engine.platformServices.info.screenWidth = w;
  engine.platformServices.info.screenHeight = h;
}

// Window points to world pixels: the drawing may have more pixels than the window has points,
// and the world's y runs up from the bottom.
Vec2 Backend::Impl::fromWindow(float x, float y) const {
  // With a 1280 x 720 window drawn at 2560 x 1440, a click at (100, 50) becomes x = 200 and y =
  // 1440 - 100 = 1340. Without a window the factors stay 1.
  const auto& info = engine.platformServices.info;
  float sx = 1, sy = 1;
  if (window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      sx = static_cast<float>(info.screenWidth) / static_cast<float>(w);
      sy = static_cast<float>(info.screenHeight) / static_cast<float>(h);
    }
  }
  return {x * sx, static_cast<float>(info.screenHeight) - y * sy};
}

void Backend::Impl::handle(const SDL_Event& e) {
  Input& in = engine.input;
  const auto& info = engine.platformServices.info;
  ++eventsThisFrame;
  switch (e.type) {
    case SDL_QUIT:
      windowOpen = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        redrawWanted = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.focusChanged(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.focusChanged(false);
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      // Held keys repeat only for deleting; a repeated back would leave several screens at once.
      if (e.key.repeat && key != SDLK_BACKSPACE) break;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) in.pressKey(Key::Back);
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) in.pressKey(Key::Enter);
      if (key == SDLK_BACKSPACE) in.pressKey(Key::Backspace);
      if (key == SDLK_TAB) in.pressKey(Key::Tab);
      break;
    }
    case SDL_TEXTINPUT:
      in.typeText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events of their own.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.pointerDown(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else
        in.pointerUp(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      in.pointerMove(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      in.wheel(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts.
      const Vec2 p{e.tfinger.x * static_cast<float>(info.screenWidth),
                   (1 - e.tfinger.y) * static_cast<float>(info.screenHeight)};
      if (e.type == SDL_FINGERDOWN && !fingerDown) {
        fingerDown = true;
        finger = e.tfinger.fingerId;
        in.pointerDown(p);
      } else if (fingerDown && e.tfinger.fingerId == finger) {
        if (e.type == SDL_FINGERMOTION) {
          in.pointerMove(p);
        } else if (e.type == SDL_FINGERUP) {
          fingerDown = false;
          in.pointerUp(p);
        }
      }
      break;
    }
    default:
      break;
  }
}

bool Backend::Impl::render(bool always, bool exact) {
  const auto& info = engine.platformServices.info;
  if (scene && engine.sceneManager.activeName() != shownScene) {
    shownScene = engine.sceneManager.activeName();
    std::vector<SceneRenderer::Coming> next;
    for (std::string& name : engine.sceneManager.likelyNextNames())
      next.push_back({name, engine.sceneManager.picturesNamed(name)});
    scene->showing(shownScene, std::move(next));
  }
  const bool changed = !scene || scene->layOut(engine.world, engine.pictureLibrary, info.screenWidth,
                                               info.screenHeight, exact);
  if (!changed && !always) return false;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (scene) scene->drawLaidOut();
  return changed;
}

void Backend::Impl::rest(Micros micros) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>((micros + 999) / 1000)) == 1) wakingEvent = e;
}

Backend::Backend(Engine& engine, Options options)
    : impl_(std::make_unique<Impl>(engine, std::move(options))) {
  impl_->start();
}

// Defined here, where Impl is a complete type, as its unique_ptr needs for deletion.
Backend::~Backend() = default;

bool Backend::pollEvents() {
  if (!impl_->sdlUp) return false;
  if (impl_->wakingEvent) {
    const SDL_Event waking = *impl_->wakingEvent;
    impl_->wakingEvent.reset();
    impl_->handle(waking);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->handle(e);
  return impl_->windowOpen;
}

bool Backend::draw() {
  if (!impl_->renderer) return false;
  const bool changed = impl_->render(true);
  SDL_RenderPresent(impl_->renderer);
  return changed;
}

bool Backend::screenshot(const std::string& pngPath) {
  Impl& m = *impl_;
  if (!m.renderer) return false;
  m.render(true, true);
  bool saved = false;
  if (m.offscreen) {
    saved = IMG_SavePNG(m.offscreen, pngPath.c_str()) == 0;
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    if (SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      saved = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, pngPath.c_str()) == 0;
      SDL_FreeSurface(shot);
    }
  }
  if (!saved) log::error("Cannot write the screenshot " + pngPath + ": " + SDL_GetError());
  SDL_RenderPresent(m.renderer);
  return saved;
}

std::vector<TextOverflow> Backend::textOverflows() const {
  return impl_->scene ? impl_->scene->textOverflows() : std::vector<TextOverflow>{};
}

std::vector<DrawnItem> Backend::drawnItems() const {
  return impl_->scene ? impl_->scene->drawnItems() : std::vector<DrawnItem>{};
}

void Backend::runLoop(int frames, FrameTimes* times) {
  Impl& m = *impl_;
  Engine& engine = m.engine;
  const double ticksPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  auto nowMicros = [ticksPerMicro] {
    return static_cast<Micros>(static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerMicro);
  };
  // The first scene is laid out once before the first frame, so that its textures are made as
  // part of the launch rather than in a frame.
  if (m.renderer && m.scene) (void)m.render(false);
  Micros last = nowMicros() - kFrameMicros;
  bool rested = false, wasStill = false;
  for (int made = 0; !engine.quitRequested() && (frames < 0 || made < frames); ++made) {
    const Micros begun = nowMicros();
    engine.input.beginFrame();
    m.eventsThisFrame = 0;
    if (!pollEvents()) break;
    engine.frame(begun - last, rested);
    last = begun;
    if (engine.quitRequested()) break;
    // A scene just loaded is drawn once its first frame steps have set it up (in the next frame,
    // which follows at once), not as its file lays it out. A frame that changes nothing on screen
    // shows nothing: the driver would present the same picture again, which is most of what a
    // still screen would cost.
    const bool settingUp = engine.world.firstStepsDue();
    const bool drawn = m.renderer && !settingUp && (m.render(m.redrawWanted) || m.redrawWanted);
    if (drawn) m.redrawWanted = false;
    // Presenting is where a graphics driver does its drawing: timed apart from the app's part.
    const Micros presenting = nowMicros();
    if (drawn) SDL_RenderPresent(m.renderer);
    const Micros ended = nowMicros(), spent = ended - begun;
    if (times) {
      times->add(engine.sceneManager.activeName(), spent, ended - presenting);
      if (drawn) times->firstShown();
    }
    // While something moves (or input comes, or a picture is on its way) frames come at the
    // display's rate; on a still screen the loop rests until input, a timed routine or the bound.
    const bool moving = drawn || m.eventsThisFrame > 0 || (m.scene && m.scene->awaitingPaintings());
    const Micros left = kFrameMicros - spent;
    rested = !moving && !settingUp;
    if (settingUp) continue;
    if (moving) {
      if (left > 0) SDL_Delay(static_cast<Uint32>((left + 999) / 1000));
    } else {
      if (!wasStill) givePagesBack();
      m.rest(std::max(left, engine.restBefore(kLongestRestMicros)));
    }
    wasStill = !moving;
  }
}

void Backend::waitForPreparedPictures() const {
  if (impl_->scene) impl_->scene->waitForPreparedPictures();
}

std::uint64_t Backend::pictureTextureBytes() const {
  return impl_->scene ? impl_->scene->pictureTextureBytes() : 0;
}

std::uint64_t Backend::textTextureBytes() const {
  return impl_->scene ? impl_->scene->textTextureBytes() : 0;
}

const std::string& Backend::windowProblem() const { return impl_->windowProblem; }

void Backend::stopOnSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // The handler works once: a second signal of the same kind meets the default action and ends the
  // program even if the loop is stuck.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

std::shared_ptr<AudioOut> Backend::audioOut() {
  // Made on the first call and then shared. Without SDL running, or in headless mode, the object
  // exists but has no device, so callers need no special case.
  if (!impl_->audio) impl_->audio = std::make_shared<SdlAudio>(impl_->sdlUp && !impl_->options.headless);
  return impl_->audio;
}

std::shared_ptr<Shell> Backend::desktopShell() {
  if (!impl_->shell) impl_->shell = std::make_shared<SdlShell>(impl_->engine);
  return impl_->shell;
}

std::string Backend::userDataDirectory() {
  char* path = SDL_GetPrefPath("Trelvana", "BlackjackTrelvana");
  if (!path) return "";
  std::string out = path;
  // The string has been copied, and SDL's buffer must go back through SDL_free. Trailing
  // separators are then dropped, but a lone root slash stays.
  SDL_free(path);
  while (out.size() > 1 && (out.back() == '/' || out.back() == '\\')) out.pop_back();
  return out;
}

}  // namespace engine::sdl
