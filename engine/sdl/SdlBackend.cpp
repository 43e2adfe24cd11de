// Placeholder until the SDL renderer lands: satisfies the interface without a window.
#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {

struct Backend::Impl {
  Engine& engine;
  Options options;
};

Backend::Backend(Engine& engine, Options options)
    : impl_(std::make_unique<Impl>(Impl{engine, std::move(options)})) {
  auto& info = engine.platformServices.info;
  if (impl_->options.headless) {
    info.screenWidth = 2560;
    info.screenHeight = 1440;
  } else {
    info.screenWidth = impl_->options.width;
    info.screenHeight = impl_->options.height;
  }
}
Backend::~Backend() = default;
bool Backend::pollEvents() { return true; }
void Backend::draw() {}
bool Backend::screenshot(const std::string&) { return false; }
void Backend::runLoop() {}
std::shared_ptr<AudioOut> Backend::audioOut() { return nullptr; }
std::shared_ptr<Shell> Backend::desktopShell() { return nullptr; }
std::string Backend::userDataDirectory() { return ""; }

}  // namespace engine::sdl
