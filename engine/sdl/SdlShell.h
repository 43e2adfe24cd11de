#pragma once
// What the desktop does for the game's links, shares and quitting: links go to the system's URL
// opener through SDL, and a short notice says so when nothing can open them; a share puts its
// text on the clipboard and says so in a short notice; quitting ends the window's loop.

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace engine::sdl {

class SdlShell : public Shell {
 public:
  /// Hands a link to whatever opens links; why it could not, or "" when it was handed over.
  using UrlOpener = std::function<std::string(const std::string& url)>;

  explicit SdlShell(Engine& engine, UrlOpener opener = openWithSystem)
      : engine_(engine), opener_(std::move(opener)) {}

  void openUrl(const std::string& url) override;
  /// The clipboard gets the subject, a line break and the text (either alone when the other is
  /// empty); the title names a share sheet, which the desktop has not.
  void share(const std::string& subject, const std::string& text, const std::string& title) override;
  void quit() override { engine_.requestQuit(); }

  /// After SDL has shut down: links and shares do nothing.
  void detach() { attached_ = false; }

  /// SDL's URL opener. Where SDL runs a helper program and reports success whether or not the
  /// program exists (xdg-open on X11 and Wayland), the helper is looked for first.
  [[nodiscard]] static std::string openWithSystem(const std::string& url);
  /// The link a desktop can open: a phone's store deep link becomes the store's web page.
  [[nodiscard]] static std::string desktopLink(const std::string& url);
  /// What the notice says when a link cannot open: that it cannot, and the address to use.
  [[nodiscard]] static std::string cannotOpenNotice(const std::string& url);

  /// What a share puts on the clipboard.
  [[nodiscard]] static std::string clipboardText(const std::string& subject, const std::string& text);
  static constexpr const char* kCopiedNotice = "Copied to the clipboard: paste it anywhere to share";
  static constexpr const char* kNotCopiedNotice = "Sharing needs the clipboard, which is not available";
  static constexpr const char* kCannotOpenNotice = "Nothing here can open this link, which is:";

 private:
  Engine& engine_;
  UrlOpener opener_;
  bool attached_ = true;
};

}  // namespace engine::sdl
