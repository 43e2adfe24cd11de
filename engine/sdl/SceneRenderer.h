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
#include "engine/sdl/DrawnItem.h"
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

  /// Draws the world onto a screen of `width` x `height` pixels, pictures from `library`.
  void draw(const World& world, const PictureLibrary& library, int width, int height);

  /// Textures painted so far, over all pictures and scales (for tests and tuning).
  [[nodiscard]] std::size_t pictureTextureCount() const;
  /// Waits until the workers have painted everything asked of them.
  void waitForPreparedPictures() const;

  /// The texts of the last drawing that did not fit their rectangles.
  [[nodiscard]] const std::vector<TextOverflow>& textOverflows() const { return overflows_; }
  /// Every image and text of the last drawing, in drawing order.
  [[nodiscard]] const std::vector<DrawnItem>& drawnItems() const { return drawn_; }

 private:
  struct Painted {
    std::uint64_t fingerprint = 0;
    std::uint64_t checkedInFrame = 0;
    std::map<int, SDL_Texture*> byScale;  // key: power of two of the scale
  };
  void drawObject(const Object& object, Color labelTint);
  void drawImage(const Object& object, const Image& image, Color tint);
  void drawText(const Object& object, const Text& text, Color tint);
  /// Lists what was just drawn at `dst` (screen pixels, y down) turned by `degrees` about `pivot`.
  void recordDrawn(const Object& object, DrawnItem::Kind kind, const SDL_FRect& dst, SDL_FPoint pivot,
                   float degrees);
  void reportOverflow(const Object& object, const Text& text, const TextRenderer::Rendered& rendered,
                      const TextRenderer::Request& request);
  /// The picture's texture for a rectangle of `w` x `h` pixels; null for an unknown name.
  SDL_Texture* pictureTexture(const std::string& name, float w, float h);
  /// Keeps a painting as the picture's texture at that power.
  SDL_Texture* keep(Painted& painted, const std::string& name, int power, const RasterImage& image);
  /// Asks the workers for every picture at this screen's size, when something changed.
  void prepareAhead(const PictureLibrary& library, int width, int height);

  SDL_Renderer* renderer_;
  PictureRasterizer rasterizer_;
  TextRenderer texts_;
  SDL_Texture* white_ = nullptr;
  std::map<std::string, Painted> painted_;
  std::set<std::string> reportedUnknown_;
  std::vector<TextOverflow> overflows_;
  std::vector<DrawnItem> drawn_;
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
