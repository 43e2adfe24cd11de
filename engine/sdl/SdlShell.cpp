/*
 * Hands links to an opener and puts shared text on the clipboard, reporting to the player through
 * notices in the engine's world. A link is first rewritten for a desktop, then opened; an empty
 * string means success and any other text is the reason it failed. Both actions return before
 * touching the engine while attached_ is false, since a shared shell can outlast its backend.
 */
#include "engine/sdl/SdlShell.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "engine/Notice.h"

namespace engine::sdl {
namespace {
constexpr std::string_view kStoreDeepLink = "market://details?";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?";
constexpr std::string_view kMailLink = "mailto:";

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
constexpr const char* kUrlHelper = "xdg-open";

// An unset PATH counts as empty and finds nothing; empty entries, as in "/bin::/usr/bin", are
// skipped.
bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const std::size_t end = std::min(dirs.find(':'), dirs.size());
    const std::string dir(dirs.substr(0, end));
    // Steps past the colon but not past the end: for a last entry "/bin", end and size are both 4,
    // so 4 characters go and the loop stops.
    dirs.remove_prefix(std::min(end + 1, dirs.size()));
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}
#endif
}  // namespace

std::string SdlShell::openWithSystem(const std::string& url) {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
  // SDL starts the helper in the background and cannot tell whether it ran.
  if (!onPath(kUrlHelper)) return std::string("no ") + kUrlHelper + " to open links with";
#endif
  if (SDL_OpenURL(url.c_str()) != 0) return SDL_GetError();
  return "";
}

std::string SdlShell::desktopLink(const std::string& url) {
  // Searching backwards from position 0 can match only at the start, so a store link inside
  // another URL's query is left alone.
  if (url.rfind(kStoreDeepLink, 0) == 0)
    return std::string(kStoreWebPage) + url.substr(kStoreDeepLink.size());
  return url;
}

std::string SdlShell::cannotOpenNotice(const std::string& url) {
  std::string address = url;
  // A mail link shows its address alone; its subject only says what the mail is about.
  if (address.rfind(kMailLink, 0) == 0)
    address = address.substr(kMailLink.size(), address.find('?') - kMailLink.size());
  // Without a '?' the length computed above is npos minus 7, still beyond the end, so substr keeps
  // the whole remainder.
  return std::string(kCannotOpenNotice) + "\n" + address;
}

void SdlShell::openUrl(const std::string& url) {
  if (!attached_) return;
  const std::string link = desktopLink(url);
  const std::string problem = opener_ ? opener_(link) : "nothing opens links";
  if (problem.empty()) return;
  log::warning("Cannot open " + link + ": " + problem);
  Notice::show(engine_.world, cannotOpenNotice(link));
}

// The newline joins the two only when both have text, so neither a leading nor a trailing blank
// line is copied.
std::string SdlShell::clipboardText(const std::string& subject, const std::string& text) {
  if (subject.empty()) return text;
  if (text.empty()) return subject;
  return subject + "\n" + text;
}

void SdlShell::share(const std::string& subject, const std::string& text, const std::string&) {
  if (!attached_) return;
  const bool copied = SDL_SetClipboardText(clipboardText(subject, text).c_str()) == 0;
  if (!copied) log::warning(std::string("Cannot put the shared text on the clipboard: ") + SDL_GetError());
  Notice::show(engine_.world, copied ? kCopiedNotice : kNotCopiedNotice);
}

}  // namespace engine::sdl
