#pragma once
// Draws the scene: every live, active object that is not a template, roots in the world's order
// and children after their parent in order, so later ones lie on top. An object shows its image
// (a picture from the library stretched over its rectangle, tinted) and then its text; a scroll
// view shows its children only inside its own rectangle.
//
// Pictures are painted from their shape lists at the power-of-two scale nearest above the size
// they are shown at (at most twice their own size), so that filtering never shrinks a texture by
// more than half and the edges stay smooth. Without a preparer (headless runs) a picture is
// painted the first time it is drawn. With one, on worker threads:
// - every picture in the library is painted ahead at the size it has on this screen when drawn at
//   its own size (as most are), again whenever pictures are added or the screen changes size;
//   with a disk cache these paintings are kept on disk only, for later;
// - what each scene drew, at the sizes drawn, is noted (in the cache, for the next run), and
//   while a scene shows, the paintings of the scenes likely opened next (until a run has noted
//   them, those their descriptions name), then those this scene drew before, are made ready and
//   turned into textures a few at a time: likeliest scene first, what it opens with first,
//   smallest picture first (large sheets shown only later are left to their stand-ins);
// - a frame that lacks paintings asks for them all at once and waits for the workers (and joins
//   them), unless another size stands in until the exact one is ready; a large sheet that would
//   take more than a frame to turn into a texture is shown first from a small painting, and goes
//   up in strips over the next frames.
// What lies outside the screen (or its clip) is not drawn, so its picture is neither painted nor
// kept, and its text is measured (and reported when it does not fit) without being written.
// Textures of pictures not drawn lately go once they pass a bound in bytes, the least recently
// drawn first (those of the likely next scenes are kept with the ones shown).
//
// A button's state (engine::Button::stateTint) is multiplied over its own picture and over every
// text below it, so its label dims with its face; pictures below it (chips lying on a bet spot
// that is a button) keep their colours. A text that does not fit its object's
// rectangle is drawn whole and reported: a warning the first time, and in `textOverflows`.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/DrawnItem.h"
#include "engine/sdl/PicturePreparer.h"
#include "engine/sdl/PictureRasterizer.h"
#include "engine/sdl/ShownPictures.h"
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

/// How many bytes of picture and of text textures a renderer keeps at most, beyond those a frame
/// draws.
struct TextureBudgets {
  std::uint64_t pictures = 40ull << 20, texts = 12ull << 20;
};

class SceneRenderer {
 public:
  /// Clear pixels round each painting, so that turned edges stay soft.
  static constexpr int kPicturePadding = 1;
  /// A painting larger than this goes up as a texture in strips over a few frames, a smaller one
  /// standing in meanwhile.
  static constexpr std::uint64_t kLargeBytes = 4ull << 20;

  /// With `preparer` pictures are painted ahead (without, each is painted when first drawn), and
  /// with `cache` what each scene drew is noted there for the next run.
  SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts,
                std::unique_ptr<PicturePreparer> preparer = nullptr,
                std::shared_ptr<PictureCache> cache = nullptr, TextureBudgets budgets = {});
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// A scene likely opened next, with the pictures its description names (painted ahead at this
  /// screen's size until a run has noted what it draws).
  struct Coming {
    std::string name;
    std::vector<std::string> pictures;
  };
  /// The scene being drawn, and those likely opened next from it (likeliest first).
  void showing(const std::string& scene, std::vector<Coming> next);

  /// Lays out the drawing of the world on a screen of `width` x `height` pixels, pictures from
  /// `library` (uploading the paintings that are ready); true when it differs from the drawing
  /// laid out before, so that an unchanged screen need not be drawn and shown again.
  /// With `exact` no other size stands in for a picture: the layout waits for every painting
  /// (a screenshot shows what the screen settles on).
  bool layOut(const World& world, const PictureLibrary& library, int width, int height, bool exact = false);
  /// Draws what was laid out last onto the renderer's target.
  void drawLaidOut();
  /// Lays out and draws; true when the drawing changed.
  bool draw(const World& world, const PictureLibrary& library, int width, int height);
  /// True while paintings are on their way: a picture shown at another size than the one wanted
  /// (the screen changes when it arrives) or those of the scenes likely next (to be turned into
  /// textures a few a frame). Frames should keep coming meanwhile.
  [[nodiscard]] bool awaitingPaintings() const { return awaitingPaintings_; }

  /// Asks the preparer for the paintings the scene shown first on a `width` x `height` screen
  /// drew in an earlier run, from the cache: a window calls it before its renderer starts.
  static void recallFirstScene(PictureCache& cache, PicturePreparer& preparer, int width, int height);

  /// Picture textures held, over all pictures and scales, and their bytes.
  [[nodiscard]] std::size_t pictureTextureCount() const;
  [[nodiscard]] std::uint64_t pictureTextureBytes() const { return textureBytes_; }
  /// Bytes held in textures of texts.
  [[nodiscard]] std::uint64_t textTextureBytes() const { return texts_.textureBytes(); }
  /// Waits until the workers have painted everything asked of them.
  void waitForPreparedPictures() const;

  /// The texts of the last drawing that did not fit their rectangles.
  [[nodiscard]] const std::vector<TextOverflow>& textOverflows() const { return overflows_; }
  /// Every image and text of the last drawing, in drawing order.
  [[nodiscard]] const std::vector<DrawnItem>& drawnItems() const { return drawn_; }

 private:
  /// A texture with a number of its own, so that a new texture that takes the memory of one let
  /// go is not mistaken for it.
  struct Texture {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    std::uint64_t bytes = 0;
    std::uint64_t usedInFrame = 0;
  };
  struct Painted {
    std::uint64_t fingerprint = 0;
    std::uint64_t checkedRevision = 0;
    bool checked = false;
    std::map<int, Texture> byScale;        // key: power of two of the scale
    std::map<int, std::uint64_t> notedIn;  // power: the scene visit it was last noted in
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
  /// The clear border of the picture's painting drawn `w` x `h`, in screen pixels.
  [[nodiscard]] static Vec2 paddingOf(const PictureSpec& spec, float w, float h);
  /// False when `dst`, turned `degrees` about `pivot` (from its corner; its centre when null),
  /// lies wholly outside the clip (or the screen), where drawing it leaves no pixel.
  [[nodiscard]] bool mayShow(const SDL_FRect& dst, double degrees, const SDL_FPoint* pivot) const;
  /// Lists what was just drawn at `dst` (screen pixels, y down) turned by `degrees` about `pivot`.
  void recordDrawn(const Object& object, DrawnItem::Kind kind, const SDL_FRect& dst, SDL_FPoint pivot,
                   float degrees);
  void reportOverflow(const Object& object, const Text& text, const TextRenderer::Rendered& rendered,
                      const TextRenderer::Request& request);
  /// One pass over the world, laying out its drawing; false when paintings were missing.
  bool layOutPass(const World& world);
  /// The picture's texture for a rectangle of `w` x `h` pixels; null for an unknown name, and
  /// in a first pass for one whose painting is to be waited for.
  Texture pictureTexture(const std::string& name, float w, float h);
  /// The bytes of the picture's painting at 2^power.
  [[nodiscard]] static std::uint64_t paintedBytes(const PictureSpec& spec, int power);
  /// The picture's textures, emptied when its shapes changed since they were painted.
  Painted& paintedOf(const std::string& name, const PictureSpec& spec);
  /// Keeps a painting as the picture's texture at that power.
  Texture& keep(Painted& painted, const std::string& name, int power, const RasterImage& image);
  /// Keeps a texture made of the painting as the picture's at that power.
  Texture& adopt(Painted& painted, int power, SDL_Texture* texture, const RasterImage& image);
  /// Asks the workers for every picture at this screen's size, when something changed.
  void prepareAhead(const PictureLibrary& library, int width, int height);
  /// Makes the textures of the likely next scenes, and those this scene drew before, ready, a
  /// few a frame; keeps those it has.
  void prepareNextScenes();
  /// The scenes whose paintings are made ready ahead, in order.
  [[nodiscard]] std::vector<std::string> aheadOrder() const;
  /// The paintings a scene drew in an earlier run or, when none is noted, those its description
  /// names at this screen's size.
  [[nodiscard]] const std::vector<ShownPictures::Use>& usesOf(const std::string& scene);
  /// The paintings (name and power) of the likely next scenes and this one.
  [[nodiscard]] std::set<std::pair<std::string, int>> wantedAhead();
  /// Whether a painting a scene drew is made ready ahead.
  [[nodiscard]] static bool wantedAhead(const ShownPictures::Use& use);
  /// Lets go of the paintings asked for scenes no longer likely next.
  void forgetUnwanted();
  /// A texture for the next scenes goes up in strips, a few a frame.
  void startUpload(const PicturePreparer::Key& key, RasterImage image);
  /// Uploads strips until `until` (all of it for kNow); true once it is done and kept.
  bool continueUpload(const std::chrono::steady_clock::time_point& until);
  /// Lets the least recently drawn textures go down to the budget.
  void evict();
  void noteUse(const std::string& name, Painted& painted, const PictureSpec& spec, int power);
  void saveNote();
  [[nodiscard]] std::string screenName() const;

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
  std::vector<DrawnItem> drawn_;
  std::set<std::string> reportedOverflows_;
  std::vector<SDL_Rect> clips_;
  std::unique_ptr<PicturePreparer> preparer_;
  std::shared_ptr<PictureCache> cache_;
  ShownPictures shown_;
  bool shownChanged_ = false;
  std::string scene_;
  std::uint64_t sceneSerial_ = 1;
  bool opening_ = true;  // laying out the first frame of the scene
  std::vector<Coming> next_;
  /// The paintings guessed for scenes a run has not noted yet, by scene.
  std::map<std::string, std::vector<ShownPictures::Use>> guessed_;
  std::vector<PicturePreparer::Key> missing_;
  /// Paintings asked for the next scenes and not yet taken, with their bytes.
  std::map<PicturePreparer::Key, std::uint64_t> ahead_;
  struct Upload {
    PicturePreparer::Key key;
    RasterImage image;
    SDL_Texture* texture = nullptr;
    int rows = 0;  // uploaded so far, from the top
  };
  std::optional<Upload> uploading_;
  bool secondPass_ = false;
  bool exact_ = false;
  std::uint64_t textureBytes_ = 0;
  const std::uint64_t textureBudget_;
  std::uint64_t preparedRevision_ = 0;
  int preparedPower_ = 0;
  bool preparedOnce_ = false;
  const PictureLibrary* library_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
