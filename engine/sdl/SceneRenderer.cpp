/*
 * Lays out the object tree as a list of tinted, clipped and turned textures, then replays that
 * list through SDL. A picture is looked up by name and power of two; when its texture is not
 * there, a painting is taken from the preparer, another size stands in, or the layout is run a
 * second time once the needed paintings are done. Time and texture memory left over go to the
 * scenes likely next, chosen from notes of what each scene showed earlier. The frame number
 * stamped on a texture ties these steps together: what carries the current one is not evicted. The
 * SDL textures of pictures are owned and destroyed here.
 */
#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/World.h"
#include "engine/sdl/Fingerprint.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {
// How long a frame spends at most turning the next scenes' paintings into textures.
constexpr double kAheadMillisPerFrame = 4;
constexpr const char* kShownNote = "shown.txt";
// An upload with no time limit.
const std::chrono::steady_clock::time_point kNow{};
// The size layouts are authored for.
constexpr float kReferenceWidth = 2560, kReferenceHeight = 1440;

/// The power of two of the scale a picture is painted at to be shown `needed` times its size.
constexpr int kLeastPower = -6;
int powerFor(float needed) {
  return std::clamp(static_cast<int>(std::ceil(std::log2(needed) - 1e-3f)), kLeastPower, 1);
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void add(Fingerprint& f, Color c) {
  for (float v : {c.r, c.g, c.b, c.a}) f.add(v);
}

// Pictures may be registered again under the same name (charts that follow the rules), so
// textures are checked against what the library holds now.
std::uint64_t fingerprintOf(const PictureSpec& spec) {
  // A value the rasterizer reads from a shape has to be added here as well, otherwise a change to
  // it leaves the old texture on screen and the old painting in use.
  Fingerprint f;
  f.add(spec.width);
  f.add(spec.height);
  for (const Shape& s : spec.shapes) {
    f.add(static_cast<int>(s.kind));
    add(f, s.color);
    add(f, s.color2);
    for (float v : {s.x, s.y, s.w, s.h, s.radius, s.size}) f.add(v);
    for (Vec2 p : s.points) f.add(p.x), f.add(p.y);
    f.add(s.text.data(), s.text.size());
    f.add(static_cast<int>(s.font));
    f.add(s.align);
    f.add(s.turned ? 1 : 0);
  }
  return f.value();
}

SDL_Texture* blankTexture(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* textureOf(SDL_Renderer* renderer, const RasterImage& image) {
  SDL_Texture* texture = blankTexture(renderer, image.width, image.height);
  // The pitch is 4 bytes a pixel with no gaps between rows. A failed upload destroys the texture
  // and gives null, so callers have one failure to handle.
  if (texture && SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// A negative scale means mirrored. Sizes are taken as absolute values elsewhere, so the sign
// survives only here and in the placing of texts.
SDL_RendererFlip flipOf(Vec3 scale) {
  int flip = SDL_FLIP_NONE;
  if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flip);
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts,
                             std::unique_ptr<PicturePreparer> preparer, std::shared_ptr<PictureCache> cache,
                             TextureBudgets budgets)
    : renderer_(renderer),
      rasterizer_(&fonts),
      texts_(renderer, fonts, 2000, budgets.texts),
      preparer_(std::move(preparer)),
      cache_(std::move(cache)),
      textureBudget_(budgets.pictures) {
  if (cache_) shown_ = ShownPictures::parse(cache_->readNote(kShownNote));
  RasterImage plain;
  plain.width = plain.height = 4;
  // A plain white texture serves images without a picture: the tint multiplies it, so it comes out
  // in exactly the image's colour.
  plain.pixels.assign(16, 0xffffffffu);
  white_ = {textureOf(renderer_, plain), ++textureSerial_};
}

SceneRenderer::~SceneRenderer() {
  // The note is written while the cache is still held, and the preparer is let go next, which
  // makes its workers stop before the textures are destroyed.
  saveNote();
  preparer_.reset();
  // A texture being filled belongs to uploading_ and is not yet in painted_, so the loop below
  // would not reach it.
  if (uploading_) SDL_DestroyTexture(uploading_->texture);
  for (auto& [name, painted] : painted_)
    for (auto& [scale, texture] : painted.byScale)
      if (texture.texture) SDL_DestroyTexture(texture.texture);
  if (white_.texture) SDL_DestroyTexture(white_.texture);
}

// Counts entries, including those kept with a null texture after a failure.
std::size_t SceneRenderer::pictureTextureCount() const {
  std::size_t n = 0;
  for (const auto& [name, painted] : painted_) n += painted.byScale.size();
  return n;
}

void SceneRenderer::waitForPreparedPictures() const {
  if (preparer_) preparer_->waitUntilIdle();
}

std::string SceneRenderer::screenName() const {
  return std::to_string(width_) + "x" + std::to_string(height_);
}

void SceneRenderer::recallFirstScene(PictureCache& cache, PicturePreparer& preparer, int width, int height) {
  const ShownPictures shown = ShownPictures::parse(cache.readNote(kShownNote));
  // This must be spelt as screenName() spells it, since the uses were noted under that text. The
  // member itself cannot serve here, because the size comes from the caller.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height);
  for (const ShownPictures::Use& use : shown.of(shown.first(screen), screen))
    preparer.recall({use.name, use.fingerprint, use.power});
}

void SceneRenderer::showing(const std::string& scene, std::vector<Coming> next) {
  // Calling again with the scene already shown changes nothing, not even the list of next scenes.
  if (scene == scene_) return;
  next_ = std::move(next);
  // What the scene left drew is kept at once: a run may end any time.
  saveNote();
  scene_ = scene;
  // A new serial makes noteUse record each picture again for this scene. opening_ stays set until
  // the end of the next layOut, so what that frame draws is noted as shown on opening.
  ++sceneSerial_;
  opening_ = true;
  // Comes last because what is wanted is worked out from next_ and scene_, both just replaced.
  if (preparer_) forgetUnwanted();
}

void SceneRenderer::saveNote() {
  if (!cache_ || !shownChanged_) return;
  cache_->writeNote(kShownNote, shown_.text());
  shownChanged_ = false;
}

// Runs for each picture drawn in each frame, so the serial kept per power lets it return early
// once the use is noted in this scene. The serial moves on with the scene or the screen size.
void SceneRenderer::noteUse(const std::string& name, Painted& painted, const PictureSpec& spec, int power) {
  if (!cache_) return;
  std::uint64_t& noted = painted.notedIn[power];
  if (noted == sceneSerial_) return;
  noted = sceneSerial_;
  // note() stands first in the condition on purpose: the other way round, a flag already set would
  // skip the call and lose the use.
  shownChanged_ = shown_.note(scene_, screenName(),
                              {name, painted.fingerprint, power, paintedBytes(spec, power), opening_}) ||
                  shownChanged_;
}

void SceneRenderer::prepareAhead(const PictureLibrary& library, int width, int height) {
  // The smaller ratio decides. 1920 x 1080 is 0.75 of the reference and gives power 0; 1280 x 720
  // is 0.5 and gives -1.
  const int power = powerFor(
      std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight));
  // Everything below depends on the library's revision and the power, so most frames end here.
  if (preparedOnce_ && library.revision() == preparedRevision_ && power == preparedPower_) return;
  // Paintings not yet used were for the old screen size.
  if (preparedOnce_ && power != preparedPower_) {
    // The two must go together. A key left in ahead_ after its work was dropped would be taken for
    // one still on its way, and prepareNextScenes would not ask for it again.
    preparer_->discardUnused();
    ahead_.clear();
  }
  // Guesses hold fingerprints and the prepared power, either of which may just have changed.
  guessed_.clear();
  preparedOnce_ = true;
  preparedRevision_ = library.revision();
  preparedPower_ = power;
  // Smallest first: the many small pictures a screen is built of are ready soon, and the few
  // large sheets (charts, panels) follow.
  std::vector<std::pair<long, std::string>> bySize;
  for (const std::string& name : library.names())
    if (const PictureSpec* spec = library.get(name); spec && spec->width > 0 && spec->height > 0)
      bySize.emplace_back(static_cast<long>(spec->width) * spec->height, name);
  std::sort(bySize.begin(), bySize.end());
  for (const auto& [area, name] : bySize) {
    const PictureSpec* spec = library.get(name);
    const std::uint64_t fingerprint = fingerprintOf(*spec);
    // A picture that already has a texture of this power and these shapes needs no painting stored
    // by this call.
    if (const auto it = painted_.find(name);
        it != painted_.end() && it->second.fingerprint == fingerprint && it->second.byScale.count(power))
      continue;
    preparer_->store({name, fingerprint, power}, *spec);
  }
}

bool SceneRenderer::layOut(const World& world, const PictureLibrary& library, int width, int height,
                           bool exact) {
  exact_ = exact && preparer_;
  // Raised before anything is drawn, because textures are stamped with it and evict() spares those
  // stamped with the current number.
  ++frame_;
  library_ = &library;
  awaitingPaintings_ = false;
  // Uses are noted by screen size, so after a resize the pictures of the same scene must be noted
  // afresh.
  if (width != width_ || height != height_) ++sceneSerial_;
  width_ = width;
  height_ = height;
  texts_.beginFrame();
  if (!laidOutOnce_ && cache_) {
    shown_.noteFirst(screenName(), scene_);
    shownChanged_ = true;
  }
  if (preparer_) prepareAhead(library, width, height);
  // An upload under way gets its share of time before the pass, so that a sheet completed now can
  // already be drawn in this frame.
  if (uploading_)
    (void)continueUpload(std::chrono::steady_clock::now() +
                         std::chrono::microseconds(static_cast<int>(kAheadMillisPerFrame * 1000)));
  // The commands of the last frame move to previous_ for the comparison at the end; the pass
  // clears what it gets in exchange.
  previous_.swap(commands_);
  secondPass_ = false;
  if (!layOutPass(world)) {
    // The paintings missing are made all at once, by the workers and this thread together.
    preparer_->finish(missing_, rasterizer_);
    secondPass_ = true;
    (void)layOutPass(world);
  }
  // The next scenes get their turn only when this one waits for nothing. It must run before
  // evict(), since it stamps the textures that are to stay.
  if (preparer_ && !awaitingPaintings_) prepareNextScenes();
  evict();
  opening_ = false;
  // Lists of different length compare as unequal too. The result tells whether drawing would give
  // another image than the last layout did.
  const bool changed = !laidOutOnce_ || !std::equal(commands_.begin(), commands_.end(), previous_.begin(),
                                                    previous_.end(), same);
  laidOutOnce_ = true;
  return changed;
}

// Starts from empty lists each time, so it can run twice in a frame without the first run's
// commands or overflow reports staying behind.
bool SceneRenderer::layOutPass(const World& world) {
  clips_.clear();
  overflows_.clear();
  commands_.clear();
  missing_.clear();
  drawn_.clear();
  for (Object* root : world.roots()) drawObject(*root, kWhite);
  return missing_.empty();
}

void SceneRenderer::drawLaidOut() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect* clip = nullptr;
  for (const Command& c : commands_) {
    // The clip is set again only when it differs from the one in force. The pointer refers into
    // commands_, which does not change during the loop.
    if (c.clipped != (clip != nullptr) || (clip && !SDL_RectEquals(clip, &c.clip))) {
      clip = c.clipped ? &c.clip : nullptr;
      SDL_RenderSetClipRect(renderer_, clip);
    }
    // Colour and alpha are state of the texture, not of the copy. Many commands can share one
    // texture, above all the white one, so both are set every time.
    SDL_SetTextureColorMod(c.texture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(c.texture.texture, c.a);
    SDL_RenderCopyExF(renderer_, c.texture.texture, nullptr, &c.dst, c.angle, c.pivoted ? &c.pivot : nullptr,
                      c.flip);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SceneRenderer::draw(const World& world, const PictureLibrary& library, int width, int height) {
  const bool changed = layOut(world, library, width, height);
  drawLaidOut();
  return changed;
}

// Textures are compared by serial and not by pointer, because a new texture may be given the
// address of one destroyed before. Pivot and clip count only where they are in use.
bool SceneRenderer::same(const Command& a, const Command& b) {
  auto sameRect = [](const SDL_FRect& p, const SDL_FRect& q) {
    return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
  };
  return a.texture.serial == b.texture.serial && sameRect(a.dst, b.dst) && a.angle == b.angle &&
         a.pivoted == b.pivoted && (!a.pivoted || (a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y)) &&
         a.flip == b.flip && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && a.clipped == b.clipped &&
         (!a.clipped || SDL_RectEquals(&a.clip, &b.clip));
}

void SceneRenderer::add(Texture texture, const SDL_FRect& dst, double angle, const SDL_FPoint* pivot,
                        SDL_RendererFlip flip, Color tint) {
  Command c;
  c.texture = texture;
  c.dst = dst;
  c.angle = angle;
  c.pivoted = pivot != nullptr;
  if (pivot) c.pivot = *pivot;
  c.flip = flip;
  c.r = byte(tint.r), c.g = byte(tint.g), c.b = byte(tint.b), c.a = byte(tint.a);
  // The clip is copied from the top of the stack now, since the stack is back to empty by the time
  // the commands are drawn.
  c.clipped = !clips_.empty();
  if (c.clipped) c.clip = clips_.back();
  commands_.push_back(c);
}

// A button's state tints its own image, and the texts on it and below it. Images further down do
// not inherit the tint: `own` goes to the image, while the product `tint` goes to the texts and
// children. An inactive object hides its whole subtree.
void SceneRenderer::drawObject(const Object& o, Color labelTint) {
  if (!o.alive() || !o.activeSelf() || o.isTemplate()) return;
  Color own = kWhite;
  if (const Button* button = o.get<Button>(); button && button->enabled()) own = button->stateTint();
  const Color tint = times(labelTint, own);
  if (const Image* image = o.get<Image>(); image && image->enabled()) drawImage(o, *image, own);
  if (const Text* text = o.get<Text>(); text && text->enabled()) drawText(o, *text, tint);
  if (o.children().empty()) return;
  const ScrollView* view = o.get<ScrollView>();
  if ((view && view->enabled()) || o.clipsChildren) {
    const Vec3 p = o.position(), s = o.lossyScale();
    const float w = std::fabs(o.size.x * s.x), h = std::fabs(o.size.y * s.y);
    // Objects have y upwards with their position at the centre, SDL has y downwards from the top
    // left. On a screen 1000 high, a box 200 high centred at 800 starts at 1000 - 800 - 100 = 100.
    SDL_Rect own{static_cast<int>(std::lround(p.x - w / 2)),
                 static_cast<int>(std::lround(static_cast<float>(height_) - p.y - h / 2)),
                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    // Within the screen too: what lies outside it is not drawn (see mayShow).
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    SDL_Rect clip = own;
    // Nothing has been pushed yet, so returning here leaves the stack balanced. Children of a clip
    // area that is out of sight are not visited at all, and their pictures are not asked for.
    if (!SDL_IntersectRect(&outer, &own, &clip)) return;
    if (clip.w <= 0 || clip.h <= 0) return;
    clips_.push_back(clip);
    for (const Object* child : o.children()) drawObject(*child, tint);
    clips_.pop_back();
    return;
  }
  for (const Object* child : o.children()) drawObject(*child, tint);
}

void SceneRenderer::drawImage(const Object& o, const Image& image, Color stateTint) {
  const Vec3 s = o.lossyScale();
  float w = std::fabs(o.size.x * s.x), h = std::fabs(o.size.y * s.y);
  // Written as a negation so that a size or alpha that is not a number is turned away too.
  if (!(w > 0 && h > 0) || !(image.color.a > 0)) return;
  Color color = times(image.color, stateTint);
  Texture texture = white_;
  if (!image.picture.empty()) {
    const PictureSpec* spec = library_->get(image.picture);
    if (!spec) {
      // insert() reports whether the name is new, which limits the warning to one for each name.
      // The white texture stays in place and takes the magenta.
      if (reportedUnknown_.insert(image.picture).second)
        log::warning("No picture named '" + image.picture + "': drawn as a magenta box");
      color = {1, 0, 1, 1};
    } else {
      if (image.preserveAspect && spec->width > 0 && spec->height > 0) {
        // Shrinks one side to fit the box. A picture twice as wide as high in a box of 400 x 100
        // gives 4 > 2, so the width becomes 200 and the height stays 100.
        const float aspect = static_cast<float>(spec->width) / static_cast<float>(spec->height);
        if (w / h > aspect)
          w = h * aspect;
        else
          h = w / aspect;
      }
      // What cannot be seen is not drawn, so its painting is neither made nor kept.
      const Vec2 pad = paddingOf(*spec, w, h);
      const Vec3 p = o.position();
      const SDL_FRect around{p.x - w / 2 - pad.x, static_cast<float>(height_) - p.y - h / 2 - pad.y,
                             w + 2 * pad.x, h + 2 * pad.y};
      // Has to come before pictureTexture, which notes the use, stamps the texture and may queue a
      // painting. The border is worked out from the power, as no texture is known yet.
      if (!mayShow(around, o.rotation().degrees, nullptr)) return;
      texture = pictureTexture(image.picture, w, h);
    }
  }
  if (!texture.texture) return;
  // Painted pictures carry a clear border, which is drawn too, so that turned edges stay soft.
  float padX = 0, padY = 0;
  if (int tw = 0, th = 0; texture.serial != white_.serial &&
                          SDL_QueryTexture(texture.texture, nullptr, nullptr, &tw, &th) == 0 &&
                          tw > 2 * kPicturePadding && th > 2 * kPicturePadding) {
    padX = w / static_cast<float>(tw - 2 * kPicturePadding) * kPicturePadding;
    padY = h / static_cast<float>(th - 2 * kPicturePadding) * kPicturePadding;
  }
  const Vec3 p = o.position();
  const SDL_FRect dst{p.x - w / 2 - padX, static_cast<float>(height_) - p.y - h / 2 - padY, w + 2 * padX,
                      h + 2 * padY};
  if (!mayShow(dst, o.rotation().degrees, nullptr)) return;
  // SDL turns clockwise for positive angles and objects turn the other way, hence the minus.
  add(texture, dst, -o.rotation().degrees, nullptr, flipOf(s), color);
  // The listed rectangle is the object's, without the painted border.
  recordDrawn(o, DrawnItem::Kind::Image, {dst.x + padX, dst.y + padY, w, h}, {w / 2, h / 2},
              o.rotation().degrees);
}

void SceneRenderer::drawText(const Object& o, const Text& text, Color stateTint) {
  if (text.text.empty() || !(text.color.a > 0)) return;
  const Vec3 s = o.lossyScale();
  // The vertical scale alone sets the letter size, so a box stretched sideways gets more room for
  // its lines but not wider letters.
  const int size = static_cast<int>(std::lround(text.fontSize * std::fabs(s.y)));
  if (size < 1) return;
  const float boxW = std::fabs(o.size.x * s.x), boxH = std::fabs(o.size.y * s.y);
  TextRenderer::Request request;
  request.text = text.text;
  request.font = text.monospace ? Font::Mono : text.bold ? Font::SansBold : Font::Sans;
  request.pixelSize = size;
  request.wrapWidth = boxW > 0 ? static_cast<int>(std::lround(boxW)) : 0;
  request.fitHeight = text.bestFit && boxH > 0 ? static_cast<int>(std::lround(boxH)) : 0;
  request.align = text.align == HAlign::Left ? -1 : text.align == HAlign::Right ? 1 : 0;
  request.boxHeight = boxH > 0 ? static_cast<int>(std::lround(boxH)) : 0;
  // Measuring comes first, so that a text out of sight is not rendered, though one that overflows
  // is still reported.
  const TextRenderer::Rendered* r = texts_.measure(request);
  if (!r) return;
  if (r->overflows) reportOverflow(o, text, *r, request);
  const float bw = static_cast<float>(r->width), bh = static_cast<float>(r->height);
  // The block's corner relative to the object's centre, y down, before any mirroring.
  float left = text.align == HAlign::Left ? -boxW / 2 : text.align == HAlign::Right ? boxW / 2 - bw : -bw / 2;
  float top = text.valign == VAlign::Top      ? -boxH / 2
              : text.valign == VAlign::Bottom ? boxH / 2 - bh
                                              : -bh / 2;
  // Mirrors the block's place about the object's centre: with left -50 and width 30 it spans -50
  // to -20, and then starts at -(-50 + 30) = 20, spanning 20 to 50.
  if (s.x < 0) left = -(left + bw);
  if (s.y < 0) top = -(top + bh);
  const Vec3 p = o.position();
  const SDL_FRect dst{p.x + left, static_cast<float>(height_) - p.y + top, bw, bh};
  // The object's centre as seen from the block's corner, so that a text aligned to one side turns
  // with its object and not about its own middle.
  const SDL_FPoint pivot{-left, -top};
  if (!mayShow(dst, o.rotation().degrees, &pivot)) return;
  r = texts_.render(request);
  if (!r) return;
  add({r->texture, r->serial}, dst, -o.rotation().degrees, &pivot, flipOf(s), times(text.color, stateTint));
  recordDrawn(o, DrawnItem::Kind::Text, dst, pivot, o.rotation().degrees);
  // recordDrawn adds nothing when the text is clipped away entirely, so the last entry may belong
  // to another object or to this object's image.
  if (!drawn_.empty() && drawn_.back().object == &o && drawn_.back().kind == DrawnItem::Kind::Text)
    drawn_.back().textPixels = r->pixelSize;
}

// The clear border on screen for a picture shown at w x h. At half size, 200 picture pixels shown
// 100 wide are painted 100 wide at power -1, so the border is kPicturePadding screen pixels.
Vec2 SceneRenderer::paddingOf(const PictureSpec& spec, float w, float h) {
  const int power =
      powerFor(std::max(w / static_cast<float>(spec.width), h / static_cast<float>(spec.height)));
  const float painted[2] = {static_cast<float>(PictureRasterizer::paintedSide(spec, spec.width, power)),
                            static_cast<float>(PictureRasterizer::paintedSide(spec, spec.height, power))};
  return {w / painted[0] * kPicturePadding, h / painted[1] * kPicturePadding};
}

// May say yes for something just out of sight, but a turned rectangle is tested by the square
// round the circle its corners sweep, so no part that shows is lost.
bool SceneRenderer::mayShow(const SDL_FRect& dst, double degrees, const SDL_FPoint* pivot) const {
  // A pixel more, for the stand-in of another size whose clear border differs.
  constexpr float kMargin = 2;
  float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  // Whole turns leave the rectangle where it was, so they take the tighter test.
  if (std::fmod(degrees, 360.0) != 0) {
    const float cx = dst.x + (pivot ? pivot->x : dst.w / 2), cy = dst.y + (pivot ? pivot->y : dst.h / 2);
    float r = 0;
    for (float x : {x0, x1})
      for (float y : {y0, y1}) r = std::max(r, std::hypot(x - cx, y - cy));
    x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
  }
  SDL_Rect area{0, 0, width_, height_};
  if (!clips_.empty()) area = clips_.back();
  return x1 + kMargin > static_cast<float>(area.x) && x0 - kMargin < static_cast<float>(area.x + area.w) &&
         y1 + kMargin > static_cast<float>(area.y) && y0 - kMargin < static_cast<float>(area.y + area.h);
}

void SceneRenderer::recordDrawn(const Object& o, DrawnItem::Kind kind, const SDL_FRect& dst, SDL_FPoint pivot,
                                float degrees) {
  // Corners turned about the pivot (counter-clockwise on screen for positive degrees, as drawn).
  const float radians = degrees * 3.14159265358979f / 180;
  const float c = std::cos(radians), sn = std::sin(radians);
  const float px = dst.x + pivot.x, py = dst.y + pivot.y;
  DrawnBox whole{1e30f, 1e30f, -1e30f, -1e30f};
  for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {dst.w, 0.0f}, {0.0f, dst.h}, {dst.w, dst.h}}) {
    const float rx = dst.x + dx - px, ry = dst.y + dy - py;
    // With y downwards this turns counter-clockwise: at 90 degrees a corner 10 right of the pivot
    // moves to 10 above it.
    const float sx = px + rx * c + ry * sn, sy = py - rx * sn + ry * c;
    const float wy = static_cast<float>(height_) - sy;
    whole = {std::min(whole.x0, sx), std::min(whole.y0, wy), std::max(whole.x1, sx), std::max(whole.y1, wy)};
  }
  DrawnBox visible = whole;
  if (!clips_.empty()) {
    const SDL_Rect& clip = clips_.back();
    // The clip is turned back to y upwards: on a screen 1000 high, a clip at y 100 that is 200
    // high spans 700 to 900. Without a clip the visible box is the whole box, even where it passes
    // the screen's edge.
    const float top = static_cast<float>(height_ - clip.y);
    visible = {std::max(whole.x0, static_cast<float>(clip.x)),
               std::max(whole.y0, top - static_cast<float>(clip.h)),
               std::min(whole.x1, static_cast<float>(clip.x + clip.w)), std::min(whole.y1, top)};
  }
  if (!visible.empty()) drawn_.push_back({&o, kind, whole, visible});
}

void SceneRenderer::reportOverflow(const Object& o, const Text& text, const TextRenderer::Rendered& r,
                                   const TextRenderer::Request& request) {
  TextOverflow overflow{o.name(), text.text, r.width, r.height, request.wrapWidth, request.boxHeight};
  // The separator keeps two different pairs of name and text from joining into the same key.
  const std::string key = overflow.object + '\x1f' + overflow.text;
  if (reportedOverflows_.insert(key).second) {
    const std::string where = (o.parent() ? o.parent()->name() + "/" : std::string()) + o.name();
    log::warning("The text of '" + where + "' does not fit its box: " + std::to_string(r.width) + " x " +
                 std::to_string(r.height) + " pixels in " + std::to_string(request.wrapWidth) + " x " +
                 std::to_string(request.boxHeight));
  }
  // The log gets each pair once, but the list is filled in every pass, so it describes the current
  // layout.
  overflows_.push_back(std::move(overflow));
}

// Gives the entry for a picture, with textures of old shapes already removed. Fingerprints are
// worked out again only when the library's revision has moved, as this is called several times a
// frame.
SceneRenderer::Painted& SceneRenderer::paintedOf(const std::string& name, const PictureSpec& spec) {
  Painted& painted = painted_[name];
  // Pictures may be registered again under the same name (charts that follow the rules).
  if (painted.checked && painted.checkedRevision == library_->revision()) return painted;
  painted.checked = true;
  painted.checkedRevision = library_->revision();
  const std::uint64_t fingerprint = fingerprintOf(spec);
  if (fingerprint != painted.fingerprint) {
    for (auto& [scale, texture] : painted.byScale) {
      if (texture.texture) SDL_DestroyTexture(texture.texture);
      // The byte count is kept by hand and must follow each texture destroyed, or evict() would
      // work against a false total.
      textureBytes_ -= texture.bytes;
    }
    painted.byScale.clear();
    painted.notedIn.clear();
    painted.fingerprint = fingerprint;
  }
  return painted;
}

SceneRenderer::Texture SceneRenderer::pictureTexture(const std::string& name, float w, float h) {
  const PictureSpec* spec = library_->get(name);
  if (!spec || spec->width <= 0 || spec->height <= 0) return {};
  Painted& painted = paintedOf(name, *spec);
  const int power =
      powerFor(std::max(w / static_cast<float>(spec->width), h / static_cast<float>(spec->height)));
  noteUse(name, painted, *spec, power);
  auto used = [this](Texture& t) {
    t.usedInFrame = frame_;
    return t;
  };
  // An entry whose texture could not be made is found here as well and returned as it is, which is
  // what stops a new attempt in every frame.
  if (auto it = painted.byScale.find(power); it != painted.byScale.end()) return used(it->second);
  if (!preparer_)
    return keep(painted, name, power, rasterizer_.rasterize(*spec, std::ldexp(1.0f, power), kPicturePadding));
  const PicturePreparer::Key key{name, painted.fingerprint, power};
  // The nearest size there is stands in while the exact one is on its way.
  Texture* nearest = nullptr;
  int nearestDistance = 0;
  for (auto& [p, texture] : painted.byScale)
    if (texture.texture && (!nearest || std::abs(p - power) < nearestDistance)) {
      nearest = &texture;
      nearestDistance = std::abs(p - power);
    }
  // A large sheet would take more than a frame to turn into a texture: with a stand-in on
  // screen it goes up in strips over the next frames.
  const bool large = paintedBytes(*spec, power) > kLargeBytes && !exact_;
  if (exact_) nearest = nullptr;
  // When nothing can stand in, or the sheet is not large, the upload is completed at once; kNow
  // removes the time limit. The lookup is then repeated, because completing it may have put the
  // texture in place.
  if (uploading_ && uploading_->key == key && !(large && nearest)) (void)continueUpload(kNow);
  if (auto it = painted.byScale.find(power); it != painted.byScale.end()) return used(it->second);
  // An upload still open at this point means the call above was skipped, so there is a nearest
  // texture and it may be dereferenced.
  if (uploading_ && uploading_->key == key) {
    awaitingPaintings_ = true;
    return used(*nearest);
  }
  // The screen itself now asks for this painting, so it no longer counts as work ahead that
  // forgetUnwanted may cancel.
  ahead_.erase(key);
  if (auto image = preparer_->take(key)) {
    // take() hands a painting over once, so it has to be kept or put on its way up right here.
    if (!large || !nearest) return keep(painted, name, power, *image);
    startUpload(key, std::move(*image));
    awaitingPaintings_ = true;
    return used(*nearest);
  }
  if (!nearest && !exact_)
    if (auto other = preparer_->takeNearest(key)) nearest = &keep(painted, name, other->first, other->second);
  if (nearest) {
    preparer_->prepare(key, *spec, true);
    awaitingPaintings_ = true;
    return used(*nearest);
  }
  // Nothing to show yet: the frame waits for it, or for a small one to stand in for a large one
  // (a sixteenth of it, painted or read back in a moment).
  const PicturePreparer::Key wait =
      large ? PicturePreparer::Key{name, painted.fingerprint, std::max(power - 2, kLeastPower)} : key;
  if (!secondPass_) {
    preparer_->prepare(key, *spec, true);
    if (wait != key) preparer_->prepare(wait, *spec, true);
    // Only the small painting is waited for. The large one is queued too, but the frame does not
    // depend on it.
    missing_.push_back(wait);
    return {};
  }
  if (wait != key)
    if (auto image = preparer_->take(wait)) {
      awaitingPaintings_ = true;
      return used(keep(painted, name, wait.power, *image));
    }
  // Reached in the second pass when no painting could be taken: a worker's result is awaited, or
  // the picture is read or painted on this thread.
  return keep(painted, name, power, preparer_->paintNow(key, *spec, rasterizer_));
}

// Works from the size alone, so pictures not yet painted can be weighed against the budget. The
// border counts on both sides of each length, at 4 bytes a pixel.
std::uint64_t SceneRenderer::paintedBytes(const PictureSpec& spec, int power) {
  const auto side = [&](int length) {
    return static_cast<std::uint64_t>(PictureRasterizer::paintedSide(spec, length, power)) +
           2 * kPicturePadding;
  };
  return side(spec.width) * side(spec.height) * 4;
}

SceneRenderer::Texture& SceneRenderer::keep(Painted& painted, const std::string& name, int power,
                                            const RasterImage& image) {
  SDL_Texture* texture = textureOf(renderer_, image);
  // A failure is kept too, so that it is reported once and not tried again every frame.
  if (!texture) log::error("Cannot make a texture for the picture '" + name + "': " + SDL_GetError());
  return adopt(painted, power, texture, image);
}

// Takes over the texture, which may be null after a failure and then counts no bytes. A texture
// already held at this power is destroyed first.
SceneRenderer::Texture& SceneRenderer::adopt(Painted& painted, int power, SDL_Texture* texture,
                                             const RasterImage& image) {
  const std::uint64_t bytes = texture ? static_cast<std::uint64_t>(image.width) * image.height * 4 : 0;
  Texture& kept = painted.byScale[power];
  if (kept.texture) SDL_DestroyTexture(kept.texture);
  // The difference may wrap below zero in unsigned arithmetic, yet the sum comes out right: 100 +
  // (20 - 50) is 70. A new entry starts with no bytes.
  textureBytes_ += bytes - kept.bytes;
  kept = {texture, ++textureSerial_, bytes, frame_};
  return kept;
}

std::vector<std::string> SceneRenderer::aheadOrder() const {
  // The scenes likely next first, so that they open at once; then what this one showed before
  // and does not show now (its panels, the charts read last time).
  std::vector<std::string> order;
  for (const Coming& c : next_) order.push_back(c.name);
  order.push_back(scene_);
  return order;
}

// What a scene was seen to show goes before what it is said to show. Without notes, its listed
// pictures are assumed to be shown on opening at the prepared power; the guess is kept until
// prepareAhead clears it.
const std::vector<ShownPictures::Use>& SceneRenderer::usesOf(const std::string& scene) {
  const auto& noted = shown_.of(scene, screenName());
  if (!noted.empty() || !preparedOnce_) return noted;
  const auto coming =
      std::find_if(next_.begin(), next_.end(), [&](const Coming& c) { return c.name == scene; });
  auto& guess = guessed_[scene];
  if (guess.empty() && coming != next_.end())
    for (const std::string& name : coming->pictures)
      if (const PictureSpec* spec = library_->get(name); spec && spec->width > 0 && spec->height > 0)
        guess.push_back({name, paintedOf(name, *spec).fingerprint, preparedPower_,
                         paintedBytes(*spec, preparedPower_), true});
  return guess;
}

bool SceneRenderer::wantedAhead(const ShownPictures::Use& use) {
  // A large sheet a scene shows later (a chart asked for) is not held ahead: when it is asked
  // for, a small painting stands in while it goes up.
  return use.opening || use.bytes <= kLargeBytes;
}

std::set<std::pair<std::string, int>> SceneRenderer::wantedAhead() {
  std::set<std::pair<std::string, int>> wanted;
  for (const std::string& scene : aheadOrder())
    for (const ShownPictures::Use& use : usesOf(scene))
      if (wantedAhead(use)) wanted.emplace(use.name, use.power);
  return wanted;
}

// Cancels work ahead that neither this scene nor the next ones want. The key leaves ahead_
// together with the preparer's work, so that it can be asked for again later.
void SceneRenderer::forgetUnwanted() {
  const auto wanted = wantedAhead();
  for (auto it = ahead_.begin(); it != ahead_.end();) {
    if (wanted.count({it->first.name, it->first.power})) {
      ++it;
      continue;
    }
    preparer_->forget(it->first);
    it = ahead_.erase(it);
  }
  // The texture is not in painted_ yet and its bytes are not counted, so destroying it is all
  // there is to undo.
  if (uploading_ && !wanted.count({uploading_->key.name, uploading_->key.power})) {
    SDL_DestroyTexture(uploading_->texture);
    uploading_.reset();
  }
}

// Returns true when the upload is over, whether its texture was adopted or dropped, and uploading_
// is then empty. With a limit already past it sends nothing. Requires an upload under way and
// library_ set.
bool SceneRenderer::continueUpload(const std::chrono::steady_clock::time_point& until) {
  Upload& u = *uploading_;
  const int width = u.image.width, height = u.image.height;
  // Strips of a quarter of a million pixels, so that a large sheet is spread over a few frames.
  const int strip = std::max(1, (1 << 18) / width);
  // kNow is the clock's zero point and lies in the past, so it has to be tested for separately to
  // mean no limit.
  while (u.rows < height && (std::chrono::steady_clock::now() < until || until == kNow)) {
    const int rows = std::min(strip, height - u.rows);
    const SDL_Rect area{0, u.rows, width, rows};
    SDL_UpdateTexture(u.texture, &area, u.image.pixels.data() + static_cast<std::size_t>(u.rows) * width,
                      width * 4);
    u.rows += rows;
  }
  if (u.rows < height) return false;
  const PictureSpec* spec = library_->get(u.key.name);
  if (spec) {
    Painted& painted = paintedOf(u.key.name, *spec);
    // The picture may have been registered with other shapes while its strips went up; the texture
    // then shows the old ones and is dropped below.
    if (painted.fingerprint == u.key.fingerprint) {
      // Ownership passes to painted here, so resetting uploading_ must not destroy the texture.
      adopt(painted, u.key.power, u.texture, u.image);
      uploading_.reset();
      return true;
    }
  }
  SDL_DestroyTexture(u.texture);
  uploading_.reset();
  return true;
}

void SceneRenderer::prepareNextScenes() {
  // Starts from what this frame draws, since that memory cannot be given up. The budget left after
  // it is what the next scenes may fill.
  std::uint64_t kept = 0;
  for (const auto& [name, painted] : painted_)
    for (const auto& [power, texture] : painted.byScale)
      if (texture.usedInFrame == frame_) kept += texture.bytes;
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(static_cast<int>(kAheadMillisPerFrame * 1000));
  // One upload at a time: until it is done, no further paintings are taken or asked for ahead.
  if (uploading_) {
    awaitingPaintings_ = true;
    return;
  }
  const std::string screen = screenName();
  for (const std::string& scene : aheadOrder()) {
    std::vector<const ShownPictures::Use*> uses;
    for (const ShownPictures::Use& use : usesOf(scene))
      if (wantedAhead(use)) uses.push_back(&use);
    // What the scene opens with first, then the rest; smallest first in each.
    std::stable_sort(uses.begin(), uses.end(), [](auto* a, auto* b) {
      // Pictures shown on opening go before the others, and within each group small ones go first,
      // so the budget and the time serve as many as possible early.
      return a->opening != b->opening ? a->opening : a->bytes < b->bytes;
    });
    for (const ShownPictures::Use* use : uses) {
      const PictureSpec* spec = library_->get(use->name);
      if (!spec || spec->width <= 0 || spec->height <= 0) continue;
      Painted& painted = paintedOf(use->name, *spec);
      const auto there = painted.byScale.find(use->power);
      const std::uint64_t bytes = there != painted.byScale.end() ? there->second.bytes : use->bytes;
      // What is shown and what comes next stay within the budget; further pictures wait, and
      // textures beyond it may go.
      if (there == painted.byScale.end() || there->second.usedInFrame != frame_) {
        // Returns rather than trying smaller pictures further on, so a less likely scene does not
        // take the room of a likelier one. With 60 of 64 MB kept, a picture of 8 ends the search.
        if (kept + bytes > textureBudget_) return;
        kept += bytes;
      }
      if (there != painted.byScale.end()) {
        // The stamp keeps evict() from removing it, and keeps its bytes from being counted again
        // when another scene in the order uses it too.
        there->second.usedInFrame = frame_;
        continue;
      }
      awaitingPaintings_ = true;
      const PicturePreparer::Key key{use->name, painted.fingerprint, use->power};
      // Once an upload has begun, the rest of the loop still stamps and counts textures that
      // exist, but asks for nothing new.
      if (uploading_) continue;
      // Only paintings asked for ahead are looked for. A key listed in ahead_ but not ready is
      // left alone until a later frame.
      if (auto image = ahead_.count(key) ? preparer_->take(key) : std::nullopt) {
        ahead_.erase(key);
        startUpload(key, std::move(*image));
        if (!continueUpload(until)) continue;
      } else if (!ahead_.count(key)) {
        ahead_[key] = use->bytes;
        preparer_->prepare(key, *spec);
      }
    }
  }
}

void SceneRenderer::startUpload(const PicturePreparer::Key& key, RasterImage image) {
  // One at a time: what the screen waits for goes before what the next scenes will show, which
  // is asked for again later.
  if (uploading_) {
    SDL_DestroyTexture(uploading_->texture);
    uploading_.reset();
  }
  SDL_Texture* texture = blankTexture(renderer_, image.width, image.height);
  if (!texture) {
    log::error("Cannot make a texture for the picture '" + key.name + "': " + SDL_GetError());
    // The painting is lost here and uploading_ stays empty, so a caller that goes on to continue
    // an upload needs one to be there.
    return;
  }
  uploading_ = Upload{key, std::move(image), texture, 0};
}

void SceneRenderer::evict() {
  if (textureBytes_ <= textureBudget_) return;
  std::vector<std::pair<std::uint64_t, std::pair<Painted*, int>>> idle;
  // Textures of the current frame are not candidates, so the total may stay above the budget when
  // one frame needs that much.
  for (auto& [name, painted] : painted_)
    for (auto& [power, texture] : painted.byScale)
      if (texture.usedInFrame != frame_) idle.push_back({texture.usedInFrame, {&painted, power}});
  // The longest unused go first, and the loop stops as soon as the total fits again.
  std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, at] : idle) {
    if (textureBytes_ <= textureBudget_) break;
    Texture& t = at.first->byScale[at.second];
    if (t.texture) SDL_DestroyTexture(t.texture);
    textureBytes_ -= t.bytes;
    // t refers into the entry erased here, so its texture and bytes must be dealt with before.
    at.first->byScale.erase(at.second);
  }
}

}  // namespace engine::sdl
