#pragma once
// Scenes by build index, each described by an XML file under scenes/. A load is a request
// carried out at the end of the frame: the scene's routines end, then its objects are
// destroyed (kept objects and playing sounds stay), then the new scene's objects are built and
// go live together (creation and enable of every object before any first frame step).
//
// Scene file:
//   <scene name="SceneStartMenu" width="2560" height="1440">
//     <tags><tag name="DealerHand"/></tags>
//     <object name="Canvas" canvas="true">
//       <object name="PlayBtn" x="0" y="-100" w="600" h="150" anchor="0.5,0.5">
//         <image picture="button" color="1,1,1,1"/>
//         <button onClick="PlayButtonPress"/>
//         <object name="Text" w="600" h="150"><text size="60">Play</text></object>
//       </object>
//     </object>
//     <object name="App" persistent="true"><component type="AppController"><set name="k"
//     value="v"/></component></object>
//   </scene>
// Object attributes: name, tag, active, x, y, z, w, h, scale (or sx, sy, sz), rotation
// (degrees), anchor ("ax,ay" or left/right/top/bottom/center/topleft/...), blocker, clip,
// template, persistent, canvas. Children follow in draw order.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"

namespace engine {

class World;
class RoutineScheduler;

/// Keeps a root object the size of the screen, scaled from the scene's reference size.
class ScreenCanvas : public Component {
 public:
  float referenceWidth = 2560, referenceHeight = 1440;
  void awake() override { fit(); }
  void update() override { fit(); }
  void fit();
  std::string typeName() const override { return "ScreenCanvas"; }
};

class SceneManager {
 public:
  SceneManager(World& world, RoutineScheduler& scheduler, ComponentRegistry& registry);

  /// Declares a scene: build index, name and description file.
  void add(int buildIndex, std::string name, std::string file);
  /// Declares a scene whose description is given as text (tests).
  void addText(int buildIndex, std::string name, std::string xml);
  /// Requests a load at the end of the frame; a later request in the same frame wins.
  void requestLoad(int buildIndex);
  /// Carries out a pending request (the engine calls it at the end of a frame).
  bool loadPending();
  /// Loads at once (start-up, tests).
  bool loadNow(int buildIndex);
  /// Builds a scene from XML text into the current scene (tests).
  bool buildFromText(const std::string& xml, const std::string& name);

  [[nodiscard]] int activeBuildIndex() const { return active_; }
  [[nodiscard]] std::string activeName() const;
  /// Declares the scenes a player most likely opens next from `buildIndex`, likeliest first: a
  /// window paints their pictures ahead while that scene shows.
  void setLikelyNext(int buildIndex, std::vector<int> next);
  /// The names of the scenes likely opened next from the active one, likeliest first.
  [[nodiscard]] std::vector<std::string> likelyNextNames() const;
  /// The pictures a scene's description names (without building it), in order, each once.
  [[nodiscard]] std::vector<std::string> picturesNamed(const std::string& sceneName) const;
  [[nodiscard]] int sceneCount() const { return static_cast<int>(scenes_.size()); }
  [[nodiscard]] std::vector<int> buildIndexes() const;
  [[nodiscard]] bool hasPendingLoad() const { return pending_ >= 0; }
  [[nodiscard]] const std::vector<std::string>& tagList() const { return tags_; }

  /// Problems found while building: missing handlers, controllers or pictures, bad
  /// attributes, and object names a controller required but did not find.
  [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }
  void reportProblem(const std::string& text);
  void clearProblems() { problems_.clear(); }

  /// Runs after a scene's objects exist and before they go live (the app hooks art, checks).
  std::function<void(int buildIndex)> onBuilt;

 private:
  struct Entry {
    std::string name, file, xml;
  };
  bool build(const std::string& xml, const std::string& name);
  /// The description's text ("" when it cannot be read).
  [[nodiscard]] static std::string textOf(const Entry& entry);
  World& world_;
  RoutineScheduler& scheduler_;
  ComponentRegistry& registry_;
  std::map<int, Entry> scenes_;
  std::map<int, std::vector<int>> likelyNext_;
  int active_ = -1;
  int pending_ = -1;
  int sceneHandle_ = 0;
  std::vector<std::string> problems_;
  std::vector<std::string> tags_;
};

[[nodiscard]] SceneManager& scenes();
void setCurrentScenes(SceneManager* manager);

/// Requests a scene load by build index (carried out at the end of the frame).
void loadScene(int buildIndex);

/// Finds a scene object by name for a controller's creation step, active or not (never a
/// template). A missing name is logged and reported as a scene problem.
[[nodiscard]] Ref<Object> require(const std::string& name);
/// The same for a component on that object.
template <class T>
[[nodiscard]] Ref<T> require(const std::string& name);
/// A template by name, reported when missing.
[[nodiscard]] Ref<Object> requireTemplate(const std::string& name);

void reportMissing(const std::string& what);

template <class T>
Ref<T> require(const std::string& name) {
  Ref<Object> o = require(name);
  if (!o) return {};
  T* c = o->template get<T>();
  if (!c) {
    reportMissing("'" + name + "' has no " + typeid(T).name());
    return {};
  }
  return Ref<T>(c, o->life());
}

}  // namespace engine
