#pragma once
// What the desktop does for the game's links, shares and quitting: links open in the system's
// browser; a share puts its text on the clipboard and says so in a short notice; quitting ends
// the window's loop.

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace engine::sdl {

class SdlShell : public Shell {
 public:
  explicit SdlShell(Engine& engine) : engine_(engine) {}

  void openUrl(const std::string& url) override;
  /// The clipboard gets the subject, a line break and the text (either alone when the other is
  /// empty); the title names a share sheet, which the desktop has not.
  void share(const std::string& subject, const std::string& text, const std::string& title) override;
  void quit() override { engine_.requestQuit(); }

  /// After SDL has shut down: links and shares do nothing.
  void detach() { attached_ = false; }

  /// What a share puts on the clipboard.
  [[nodiscard]] static std::string clipboardText(const std::string& subject, const std::string& text);
  static constexpr const char* kCopiedNotice = "Copied to the clipboard: paste it anywhere to share";
  static constexpr const char* kNotCopiedNotice = "Sharing needs the clipboard, which is not available";

 private:
  Engine& engine_;
  bool attached_ = true;
};

}  // namespace engine::sdl
