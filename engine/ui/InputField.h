#pragma once
// A one-line text field. Pressing it focuses it for typing; Enter, or a press elsewhere, ends the
// edit. The text is drawn by the field's child Text.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handlers.h"

namespace engine {

class InputField : public Clonable<InputField> {
 public:
  bool interactable = true;
  int characterLimit = 0;  // 0: none
  bool digitsOnly = false;

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Sets the text as code does: the change listeners run, the end-of-edit ones do not.
  void setText(std::string text);
  void onEndEdit(std::function<void(const std::string&)> f) { endEdit_.push_back(std::move(f)); }
  void onValueChanged(std::function<void(const std::string&)> f) { changed_.push_back(std::move(f)); }
  std::vector<HandlerSpec> endEditBindings, changeBindings;

  /// Typing, as the keyboard gives it.
  void type(const std::string& characters);
  void backspace();
  /// Ends the edit: the end-of-edit listeners run with the text.
  void endEdit();
  [[nodiscard]] bool focused() const { return focused_; }
  void setFocused(bool f) { focused_ = f; }
  std::string typeName() const override { return "InputField"; }

  void onEnable() override { showText(); }

 private:
  void showText();
  std::string text_;
  bool focused_ = false;
  std::vector<std::function<void(const std::string&)>> endEdit_, changed_;
};

}  // namespace engine
