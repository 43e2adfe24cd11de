#pragma once
// Scripted runs for tests and for checking a change by hand: a plain text file of steps, one
// per line, played against a headless engine.
//   click HANDLER [NUM]   press the first active button bound to that handler (and argument)
//   press OBJECTNAME      press the button on the object of that name
//   type OBJECTNAME TEXT  focus the field of that name, type the text and end the edit
//   key escape            the back key
//   wait SECONDS          game time
//   shot FILE             a screenshot
//   quit
// "#" starts a comment. A button that is hidden, covered or not pressable is not pressed: the
// script stops with a message and a failure.

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/Headless.h"

namespace engine {

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, HeadlessRunner& runner, std::function<bool(const std::string&)> screenshot,
               std::ostream& messages);

  /// Plays the script; true when every step could be carried out.
  bool run(const std::string& scriptText);
  /// One step; false (with a message) when it cannot be carried out.
  bool step(const std::string& line, int lineNumber = 0);

 private:
  bool pressObject(Object* object, const std::string& what);
  Engine& engine_;
  HeadlessRunner& runner_;
  std::function<bool(const std::string&)> screenshot_;
  std::ostream& out_;
};

}  // namespace engine
