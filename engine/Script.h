#pragma once
// Scripted runs for tests and for checking a change by hand: a plain text file of steps, one
// per line, played against a headless engine.
//   click HANDLER [NUM]   press the first active button bound to that handler (and argument)
//   press OBJECTNAME      press the button (or field) on the object of that name
//   type OBJECTNAME TEXT  focus the field of that name, type the text and end the edit
//   key escape            the back key ("key back" too)
//   wait SECONDS          game time, 0 to 3600 seconds
//   shot FILE             a screenshot
//   texts                 print every text on the screen: its object's path and what it says
//   handlers              print a step for every button that can be pressed now
//   quit
// "#" starts a comment; a byte-order mark at the start of the file is passed over. Every step must act: a
// press that does not reach its button (hidden, covered, not pressable, or covered while it was held), a back
// key that no screen listens to, or a step with a word missing or left over stops the script with a message
// naming its line.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Headless.h"

namespace engine {

/// The most a script may hold: 16 MiB, far more than any run of steps needs.
inline constexpr std::size_t kLargestScript = std::size_t{16} << 20;
/// Why a script larger than that is refused.
inline constexpr const char* kScriptTooLarge = "the script holds more than 16 MiB";

/// The whole of a script from `in`; none when it is larger than kLargestScript, of which no more
/// than that and one byte is read (so an endless stream such as /dev/zero is refused too).
[[nodiscard]] std::optional<std::string> readScriptText(std::istream& in);

class ScriptRunner {
 public:
  /// Why a step failed goes to `messages`; what `texts` and `handlers` print goes to `reports`
  /// (to `messages` when none is given).
  ScriptRunner(Engine& engine, HeadlessRunner& runner, std::function<bool(const std::string&)> screenshot,
               std::ostream& messages, std::ostream* reports = nullptr);

  /// Plays the script; true when it holds a step and every step could be carried out. Stops
  /// early, with true, once the app has been asked to quit.
  bool run(const std::string& scriptText);
  /// One step; false (with a message) when it cannot be carried out.
  bool step(const std::string& line, int lineNumber = 0);

  /// The longest wait a step may ask for, in seconds.
  static constexpr double kLongestWait = 3600;

 private:
  bool fail(const std::string& reason);
  /// Why a press on the object would not reach it now ("is off screen"), or "" when it would:
  /// the one test behind `click`, `press` and what `handlers` lists.
  [[nodiscard]] std::string whyNotPressable(const Object* object) const;
  bool pressObject(Object* object, const std::string& what);
  void printTexts();
  void printHandlers();

  Engine& engine_;
  HeadlessRunner& runner_;
  std::function<bool(const std::string&)> screenshot_;
  std::ostream& out_;
  std::ostream& reports_;
  std::string where_;
};

}  // namespace engine
