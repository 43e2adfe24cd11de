#pragma once
// Saves that cannot be written, for the checks of the notice that tells the player so: a folder
// put in the save file's place makes every later save fail (the file's place cannot be taken), as
// a full disk or a read-only folder does, on the machine's files and on a rooted file system alike.

#include <string>

#include "core/AppController.h"
#include "engine/Engine.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace testing_support {

/// Every later save of the app fails; the file written so far is gone. The save file lives in the
/// platform's data directory, the first place the app looks in outside a device build.
inline void blockSaves(engine::Engine& engine) {
  engine::FileSystem& files = *engine.platformServices.files;
  const std::string saveFile =
      engine::FileSystem::join(engine.platformServices.info.dataDirectory, "bj_trelvana_data_v1.dat");
  if (files.fileExists(saveFile)) files.deleteFile(saveFile);
  files.createDirectory(saveFile);
}

/// What the short notice on screen says, or "" when none shows.
inline std::string noticeText(const engine::World& world) {
  const engine::Object* text = world.find(engine::Notice::kTextName);
  return text ? text->get<engine::Text>()->text : "";
}

/// Whether the notice on screen is the one of a save that cannot be written.
inline bool saveNoticeShown(const engine::World& world) {
  return noticeText(world) == AppController::kSaveFailedNotice;
}

}  // namespace testing_support
