/*
 * Hands links to SDL's URL opener and shares to the clipboard, logging what SDL refuses.
 */
#include "engine/sdl/SdlShell.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/ShareNotice.h"

namespace engine::sdl {

void SdlShell::openUrl(const std::string& url) {
  if (!attached_) return;
  if (SDL_OpenURL(url.c_str()) != 0) log::warning("Cannot open " + url + ": " + SDL_GetError());
}

std::string SdlShell::clipboardText(const std::string& subject, const std::string& text) {
  // The line break is added only between two non-empty parts.
  if (subject.empty()) return text;
  if (text.empty()) return subject;
  return subject + "\n" + text;
}

void SdlShell::share(const std::string& subject, const std::string& text, const std::string&) {
  if (!attached_) return;
  // SDL returns 0 on success. The notice goes up either way, and its wording tells the player
  // which case it was.
  const bool copied = SDL_SetClipboardText(clipboardText(subject, text).c_str()) == 0;
  if (!copied) log::warning(std::string("Cannot put the shared text on the clipboard: ") + SDL_GetError());
  ShareNotice::show(engine_.world, copied ? kCopiedNotice : kNotCopiedNotice);
}

}  // namespace engine::sdl
