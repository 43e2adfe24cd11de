/*
 * Edits a field's text and tells its listeners. Typing and backspace build a new string and hand
 * it to setText, which stores it, refreshes the child Text and runs the change listeners. endEdit
 * drops the focus and runs a separate list.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/World.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::showText() {
  if (Text* t = object().getInChildren<Text>()) t->text = text_;
}

void InputField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  showText();
  // Looping over a copy lets a handler add listeners without invalidating this iteration.
  const auto listeners = changed_;
  for (const auto& f : listeners) guarded("A field change handler", [&] { f(text_); });
}

void InputField::type(const std::string& characters) {
  if (!interactable) return;
  std::string next = text_;
  for (char ch : characters) {
    // A minus passes only as the first character: "-5-" typed into an empty field gives "-5".
    if (digitsOnly && !std::isdigit(static_cast<unsigned char>(ch)) && !(ch == '-' && next.empty())) continue;
    if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
    next += ch;
  }
  setText(next);
}

void InputField::backspace() {
  if (!interactable || text_.empty()) return;
  std::string next = text_;
  // Drop a whole UTF-8 sequence.
  do {
    next.pop_back();
  } while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80);
  setText(next);
}

void InputField::endEdit() {
  focused_ = false;
  const auto listeners = endEdit_;
  for (const auto& f : listeners) guarded("A field end-of-edit handler", [&] { f(text_); });
}

}  // namespace engine
