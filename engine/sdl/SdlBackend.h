#pragma once
// The desktop backend on SDL2: the window and its frame loop, input, drawing of the scene
// (pictures made from their shape lists, texts in the DejaVu fonts), overlapping one-shot
// sounds, the clipboard and the system's URL opener. Under SDL's dummy video driver the same
// renderer draws into an offscreen surface, so screenshots need no display.
//
// This is the only part of the program that includes SDL.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/sdl/DrawnItem.h"
#include "engine/sdl/TextOverflow.h"

namespace engine::sdl {

struct Options {
  /// Offscreen under the dummy video driver, with a `headlessWidth` x `headlessHeight` screen and
  /// no audio device.
  bool headless = false;
  /// The window's size.
  int width = 1280, height = 720;
  /// The offscreen screen's size: the reference size unless a test looks at another screen.
  int headlessWidth = 2560, headlessHeight = 1440;
  std::string title{};
  /// Folder of the DejaVu TrueType fonts.
  std::string fontDirectory = "/usr/share/fonts/truetype/dejavu";
  /// Paint every picture ahead of its first use on worker threads, so that no frame waits for
  /// one (the window wants it; a short headless run is quicker painting only what it shows).
  bool preparePictures = false;
  /// With preparePictures, the folder where paintings are kept between runs ("" for none), and
  /// how large it may grow.
  std::string pictureCacheDirectory{};
  std::uint64_t pictureCacheBytes = 64ull << 20;
  /// Bytes of picture and of text textures kept beyond those a frame draws: the least recently
  /// drawn go past them. 0 keeps them in proportion to the screen (1.4 and 0.4 screens' pixels, at least 16
  /// and 4 MB).
  std::uint64_t pictureTextureBudget = 0, textTextureBudget = 0;
};

class Backend {
 public:
  /// Opens the window (or the offscreen surface) and tells the engine the screen's size and density.
  /// A window is not opened where SDL finds no display (it would draw unseen): see windowProblem.
  Backend(Engine& engine, Options options);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  /// Reads pending events into the engine's input; call after input.beginFrame().
  /// Returns false once the window has been closed.
  bool pollEvents();
  /// Draws the scene to the window or the offscreen surface; true when the drawing differs from
  /// the one before (anything moved, scaled, turned, faded, switched or repainted).
  bool draw();
  /// Draws the scene and writes it to a PNG file.
  bool screenshot(const std::string& pngPath);
  /// The texts of the last drawing that did not fit their rectangles (each also logged once).
  [[nodiscard]] std::vector<TextOverflow> textOverflows() const;
  /// Every image and text of the last drawing, in drawing order (for layout checks).
  [[nodiscard]] std::vector<DrawnItem> drawnItems() const;
  /// Waits until the pictures being painted ahead are ready (at once without preparePictures).
  void waitForPreparedPictures() const;
  /// Bytes held in textures of pictures and of texts (for tests and tuning).
  [[nodiscard]] std::uint64_t pictureTextureBytes() const;
  [[nodiscard]] std::uint64_t textTextureBytes() const;
  /// Why the window could not open ("" when it is open, and in a headless run).
  [[nodiscard]] const std::string& windowProblem() const;

  /// The window's loop: poll, frame, draw, at most 60 frames a second, until quit (or after
  /// `frames` frames when that is not negative). How long each frame took goes to `times`. A
  /// frame that changes nothing on screen shows nothing, and the loop then rests until input, the
  /// next timed routine or a tenth of a second, so that a still screen costs next to nothing.
  void runLoop(int frames = -1, FrameTimes* times = nullptr);

  /// Overlapping one-shots through SDL_mixer (silent when no audio device opens).
  [[nodiscard]] std::shared_ptr<AudioOut> audioOut();
  /// Links through the system's URL opener; the share sheet puts the text on the clipboard and
  /// shows a short notice; quit ends the loop.
  [[nodiscard]] std::shared_ptr<Shell> desktopShell();

  /// The per-user folder for the app's data, from SDL ("" when it has none).
  [[nodiscard]] static std::string userDataDirectory();

  /// From now on SIGINT and SIGTERM ask the engines to quit (Engine::requestStop) instead of
  /// ending the process, so a run stops between frames as a normal quit does; a second one ends
  /// the process at once.
  static void stopOnSignals();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
