#pragma once
// Saves that cannot be written, for the checks of the notice that tells the player so: a folder
// put in the save file's place makes every later save fail (the file's place cannot be taken), as
// a full disk or a read-only folder does, on the machine's files and on a rooted file system alike.

#include <string>

#include "engine/Notice.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace testing_support {

/// Every later save of the app to `saveFile` fails; the file written so far is gone.
inline void blockSaves(engine::FileSystem& files, const std::string& saveFile) {
  if (files.fileExists(saveFile)) files.deleteFile(saveFile);
  files.createDirectory(saveFile);
}

/// What the short notice on screen says, or "" when none shows.
inline std::string noticeText(const engine::World& world) {
  const engine::Object* text = world.find(engine::Notice::kTextName);
  return text ? text->get<engine::Text>()->text : "";
}

}  // namespace testing_support
