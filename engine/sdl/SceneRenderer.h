#pragma once
// Draws the scene: every live, active object that is not a template, roots in the world's order
// and children after their parent in order, so later ones lie on top. An object shows its image
// (a picture from the library stretched over its rectangle, tinted) and then its text; a scroll
// view shows its children only inside its own rectangle.
//
// Pictures are painted from their shape lists at the power-of-two scale nearest above the size
// they are shown at (at most twice their own size), so that filtering never shrinks a texture by
// more than half and the edges stay smooth. With a preparer, every picture in the library is
// painted ahead on worker threads, at the size it has on this screen when drawn at its own size
// (as most are), again whenever pictures are added or the screen changes size: a frame then never
// paints, but uploads what is ready and shows the nearest size there is until the exact one is.
// Without one (headless runs) a picture is painted the first time it is drawn.
//
// A button's state (engine::Button::stateTint) is multiplied over its own picture and over every
// text below it, so its label dims with its face; pictures below it (chips lying on a bet spot
// that is a button) keep their colours. A text that does not fit its object's
// rectangle is drawn whole and reported: a warning the first time, and in `textOverflows`.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/PicturePreparer.h"
#include "engine/sdl/PictureRasterizer.h"
#include "engine/sdl/TextOverflow.h"
#include "engine/sdl/TextRenderer.h"

namespace engine {
class Object;
class World;
class Image;
class Text;
class PictureLibrary;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;

class SceneRenderer {
 public:
  /// `preparers` worker threads paint pictures ahead (none: each is painted when first drawn).
  SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts, int preparers = 0);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Lays out the drawing of the world on a screen of `width` x `height` pixels, pictures from
  /// `library` (uploading the paintings that are ready); true when it differs from the drawing
  /// laid out before, so that an unchanged screen need not be drawn and shown again.
  bool layOut(const World& world, const PictureLibrary& library, int width, int height);
  /// Draws what was laid out last onto the renderer's target.
  void drawLaidOut();
  /// Lays out and draws; true when the drawing changed.
  bool draw(const World& world, const PictureLibrary& library, int width, int height);
  /// True when the last layout showed a picture at another size than the one wanted while its
  /// painting is on its way: the screen changes when it arrives, so frames should keep coming.
  [[nodiscard]] bool awaitingPaintings() const { return awaitingPaintings_; }

  /// Textures painted so far, over all pictures and scales (for tests and tuning).
  [[nodiscard]] std::size_t pictureTextureCount() const;
  /// Waits until the workers have painted everything asked of them.
  void waitForPreparedPictures() const;

  /// The texts of the last drawing that did not fit their rectangles.
  [[nodiscard]] const std::vector<TextOverflow>& textOverflows() const { return overflows_; }

 private:
  /// A texture with a number of its own, so that a new texture that takes the memory of one let
  /// go is not mistaken for it.
  struct Texture {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
  };
  struct Painted {
    std::uint64_t fingerprint = 0;
    std::uint64_t checkedInFrame = 0;
    std::map<int, Texture> byScale;  // key: power of two of the scale
  };
  /// One copy of a texture onto the screen, as the layout asks for it.
  struct Command {
    Texture texture;
    SDL_FRect dst{};
    double angle = 0;
    SDL_FPoint pivot{};
    bool pivoted = false;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    SDL_Rect clip{};
    bool clipped = false;
  };
  static bool same(const Command& a, const Command& b);
  void add(Texture texture, const SDL_FRect& dst, double angle, const SDL_FPoint* pivot,
           SDL_RendererFlip flip, Color tint);
  void drawObject(const Object& object, Color labelTint);
  void drawImage(const Object& object, const Image& image, Color tint);
  void drawText(const Object& object, const Text& text, Color tint);
  void reportOverflow(const Object& object, const Text& text, const TextRenderer::Rendered& rendered,
                      const TextRenderer::Request& request);
  /// The picture's texture for a rectangle of `w` x `h` pixels; null for an unknown name.
  Texture pictureTexture(const std::string& name, float w, float h);
  /// Keeps a painting as the picture's texture at that power.
  Texture keep(Painted& painted, const std::string& name, int power, const RasterImage& image);
  /// Asks the workers for every picture at this screen's size, when something changed.
  void prepareAhead(const PictureLibrary& library, int width, int height);

  SDL_Renderer* renderer_;
  PictureRasterizer rasterizer_;
  TextRenderer texts_;
  Texture white_;
  std::uint64_t textureSerial_ = 0;
  std::vector<Command> commands_, previous_;
  bool laidOutOnce_ = false;
  bool awaitingPaintings_ = false;
  std::map<std::string, Painted> painted_;
  std::set<std::string> reportedUnknown_;
  std::vector<TextOverflow> overflows_;
  std::set<std::string> reportedOverflows_;
  std::vector<SDL_Rect> clips_;
  std::unique_ptr<PicturePreparer> preparer_;
  std::uint64_t preparedRevision_ = 0;
  int preparedPower_ = 0;
  bool preparedOnce_ = false;
  const PictureLibrary* library_ = nullptr;
  int height_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
