/*
 * Builds pictures as ordered lists of shapes and keeps them by name. Each PictureSpec call appends
 * one shape and returns the same spec, so calls can be chained and their order is the order of the
 * list. The number fields of a Shape are shared, and their meaning depends on its kind.
 */
#include "engine/Picture.h"

#include "engine/Current.h"

namespace engine {
namespace {
// Shape gives `kind` no default, so the builders start here and then fill in only the fields their
// kind uses.
Shape shape(Shape::Kind kind, Color c) {
  Shape s{};
  s.kind = kind;
  s.color = c;
  return s;
}
}  // namespace

PictureLibrary& pictures() { return Current<PictureLibrary>::get(); }
void setCurrentPictures(PictureLibrary* library) { Current<PictureLibrary>::set(library); }

PictureSpec& PictureSpec::rect(float x, float y, float w, float h, Color c) {
  auto s = shape(Shape::Kind::Rect, c);
  s.x = x, s.y = y, s.w = w, s.h = h;
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::roundedRect(float x, float y, float w, float h, float r, Color c) {
  auto s = shape(Shape::Kind::RoundedRect, c);
  s.x = x, s.y = y, s.w = w, s.h = h, s.radius = r;
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::ellipse(float cx, float cy, float rx, float ry, Color c) {
  auto s = shape(Shape::Kind::Ellipse, c);
  // x and y hold the centre and w and h the radii, so an ellipse 40 wide has w 20.
  s.x = cx, s.y = cy, s.w = rx, s.h = ry;
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::ring(float cx, float cy, float r, float thickness, Color c) {
  auto s = shape(Shape::Kind::Ring, c);
  // w is the radius, `radius` is the thickness, and h stays 0.
  s.x = cx, s.y = cy, s.w = r, s.radius = thickness;
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::polygon(std::vector<Vec2> points, Color c) {
  auto s = shape(Shape::Kind::Polygon, c);
  s.points = std::move(points);
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::text(const std::string& str, float x, float y, float size, Color c, Font font,
                               int align) {
  auto s = shape(Shape::Kind::Text, c);
  s.text = str, s.x = x, s.y = y, s.size = size, s.font = font, s.align = align;
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::turnedText(const std::string& str, float x, float y, float size, Color c,
                                     Font font) {
  text(str, x, y, size, c, font);
  // text has just appended its shape, so back() is that one; its align stays 0, centred.
  shapes.back().turned = true;
  return *this;
}
PictureSpec& PictureSpec::verticalGradient(float x, float y, float w, float h, Color top, Color bottom) {
  auto s = shape(Shape::Kind::LinearGradient, top);
  s.color2 = bottom, s.x = x, s.y = y, s.w = w, s.h = h;
  shapes.push_back(s);
  return *this;
}
PictureSpec& PictureSpec::radialGradient(float cx, float cy, float r, Color inner, Color outer) {
  auto s = shape(Shape::Kind::RadialGradient, inner);
  s.color2 = outer, s.x = cx, s.y = cy, s.w = r;
  shapes.push_back(s);
  return *this;
}

void PictureLibrary::add(const std::string& name, PictureSpec spec) {
  // An existing name has its spec replaced in place, and the revision still grows.
  pictures_[name] = std::move(spec);
  ++revision_;
}
const PictureSpec* PictureLibrary::get(const std::string& name) const {
  auto it = pictures_.find(name);
  // The pointer leads into the map, whose entries do not move when others are added; adding the
  // same name again changes what it shows.
  return it == pictures_.end() ? nullptr : &it->second;
}
std::vector<std::string> PictureLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [n, _] : pictures_) out.push_back(n);
  return out;
}

}  // namespace engine
