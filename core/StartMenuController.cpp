/*
 * Runs the start menu: button handlers and the back key move or switch panels, open links through
 * the platform shell, or load another scene by number. Settings must be copied in before awake,
 * which looks up the panels and reports empty settings; start then needs those panels and the
 * AppController. The sound switch, the launch count and the one-time display flags live in
 * AppController, while two flags here track the panels that are moved off screen.
 */
#include "core/StartMenuController.h"

#include <cstdio>

#include "core/AppController.h"
#include "core/SoundController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace {
// These are the numbers engine::loadScene is given, so they must agree with the engine's scene
// numbering.
constexpr int kSceneTrainingMenu = 1;
constexpr int kSceneSimulator = 2;
constexpr int kScenePlayMode = 3;

// Off-screen places of the two panels that are moved rather than switched off.
constexpr engine::Vec3 kAboutHidden{-800, -800, 0};
constexpr engine::Vec3 kRateGameHidden{-1000, -1000, 0};

constexpr const char* kMailSubject = "Blackjack Trelvana Reporting";

/// Writes every byte but the unreserved ones as %XX, as a URL's query needs.
std::string percentEncoded(const std::string& text) {
  std::string out;
  // The byte is taken as unsigned because a negative char would widen to an int that prints as
  // eight hex digits and be cut short by the buffer. A space, 0x20, becomes %20.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the terminator.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// The sound service's instance must exist before this is called.
void playClip(const char* name) { SoundController::soundController->PlayClip(name); }

void openUrl(const std::string& url) {
  if (auto& shell = engine::platform().shell) shell->openUrl(url);
}
}  // namespace

void StartMenuController::configure(const engine::Settings& settings) {
  // A setting the scene lacks becomes an empty string, which awake then reports.
  auto value = [&](const char* name) {
    auto it = settings.find(name);
    return it == settings.end() ? std::string() : it->second;
  };
  ANDROID_RATE_URL = value("ANDROID_RATE_URL");
  PRIVACY_POLICY_URL = value("PRIVACY_POLICY_URL");
  supportMailAddress = value("supportMailAddress");
  storePageUrl = value("storePageUrl");
  soundOn = value("soundOn");
  soundOff = value("soundOff");
  // Built from storePageUrl, so it has to follow that assignment.
  shareResultsString = "Check out Blackjack Trelvana!\n\n" + storePageUrl;
}

// Each entry captures this component by pointer and is valid only as long as the component lives.
void StartMenuController::publishHandlers(engine::HandlerTable& t) {
  t.add("PlayButtonPress", [this] { PlayButtonPress(); });
  t.add("TrainButtonPress", [this] { TrainButtonPress(); });
  t.add("SimulateButtonPress", [this] { SimulateButtonPress(); });
  t.add("AboutButtonPress", [this] { AboutButtonPress(); });
  t.add("AboutCloseButtonPress", [this] { AboutCloseButtonPress(); });
  t.add("extrasPress", [this] { extrasPress(); });
  t.add("extrasClosePress", [this] { extrasClosePress(); });
  t.add("emailPress", [this] { emailPress(); });
  t.add("PrivacyPolicyPress", [this] { PrivacyPolicyPress(); });
  t.add("ratePress", [this] { ratePress(); });
  t.add("NoThanksPress", [this] { NoThanksPress(); });
  t.add("sharePress", [this] { sharePress(); });
  t.add("soundPress", [this] { soundPress(); });
  t.add("updateBonusCloseBtnPress", [this] { updateBonusCloseBtnPress(); });
  t.add("updateNotificationCloseBtnPress", [this] { updateNotificationCloseBtnPress(); });
  t.add("QuitPress", [this] { QuitPress(); });
}

void StartMenuController::awake() {
  AboutDisplay = engine::require("AboutDisplay");
  RateGameDisplay = engine::require("RateGameDisplay");
  LoadingDisplay = engine::require("LoadingDisplay");
  NotificationDisplay = engine::require("NotificationDisplay");
  ExtrasDisplay = engine::require("ExtrasDisplay");
  updateBonusDisplay = engine::require("updateBonusDisplay");
  updateNotificationDisplay = engine::require("updateNotificationDisplay");
  soundButton = engine::require<engine::Image>("soundButton");
  NotificationBodyText = engine::require<engine::Text>("NotificationBodyText");
  // The links are the scene's values; a scene without them would open empty addresses.
  for (const auto& [name, value] : {std::pair{"ANDROID_RATE_URL", &ANDROID_RATE_URL},
                                    {"PRIVACY_POLICY_URL", &PRIVACY_POLICY_URL},
                                    {"supportMailAddress", &supportMailAddress},
                                    {"storePageUrl", &storePageUrl},
                                    {"soundOn", &soundOn},
                                    {"soundOff", &soundOff}}) {
    // Each empty setting is reported separately and the loop goes on, so one start of the scene
    // lists them all.
    if (value->empty()) {
      engine::log::error(std::string("StartMenuController has no setting ") + name);
      engine::scenes().reportProblem(std::string("StartMenuController has no setting ") + name);
    }
  }
}

void StartMenuController::start() {
  AppController& app = *AppController::app;
  // Leaving "PlayMode" also stops the table's own sound setting from muting the menu's clips.
  app.GameMode = "StartMenu";
  LoadingDisplay->setActive(false);
  // The count must be exactly 3; at 4 the prompt stays shut even if it was never shown. The flag
  // set below keeps it from opening again if the menu is reloaded while the count is still 3.
  if (app.appLaunches == 3 && !app.hasDisplayedRateGame) {
    isRateGameOpen = true;
    RateGameDisplay->localPosition = {0, 0, 0};
    app.hasDisplayedRateGame = true;
  }
  showSoundSwitch();
  if (app.showUpdateBonusDisplay) {
    updateBonusDisplay->setActive(true);
    // Cleared once shown, so the next opening of the menu does not repeat the panel.
    app.showUpdateBonusDisplay = false;
  }
}

// About is tested before the rate prompt. With both open, the first press closes About, the second
// closes the prompt and the third quits.
void StartMenuController::update() {
  if (!engine::input().keyDown(engine::Key::Back)) return;
  // The Extras and update panels take no part: with only those open the key quits.
  if (isAboutOpen) {
    playClip("button");
    hideAbout();
    isAboutOpen = false;
  } else if (isRateGameOpen) {
    isRateGameOpen = false;
    playClip("button");
    hideRateGame();
  } else {
    QuitPress();
  }
}

void StartMenuController::PlayButtonPress() {
  LoadingDisplay->setActive(true);
  playClip("button");
  // Set before the load, so the choice is in place when the table's scene comes up. The training
  // menu's choice below follows the same order.
  AppController::app->playModeSetting = PlayModeNormal;
  engine::loadScene(kScenePlayMode);
}

void StartMenuController::TrainButtonPress() {
  LoadingDisplay->setActive(true);
  playClip("button");
  AppController::app->trainingMenuToDisplay = "types";
  engine::loadScene(kSceneTrainingMenu);
}

void StartMenuController::SimulateButtonPress() {
  LoadingDisplay->setActive(true);
  playClip("button");
  engine::loadScene(kSceneSimulator);
}

void StartMenuController::AboutButtonPress() {
  ExtrasDisplay->setActive(false);
  // The back key goes by this flag, not by the panel's position, so the two must change together.
  // A flag left set would make the next back press close a hidden panel instead of quitting.
  isAboutOpen = true;
  playClip("button");
  AboutDisplay->localPosition = {0, 0, 0};
}

void StartMenuController::AboutCloseButtonPress() {
  isAboutOpen = false;
  playClip("button");
  hideAbout();
}

void StartMenuController::extrasPress() {
  playClip("switch");
  ExtrasDisplay->setActive(true);
}

void StartMenuController::extrasClosePress() {
  playClip("switch");
  ExtrasDisplay->setActive(false);
}

// Only the subject is encoded, giving "?subject=Blackjack%20Trelvana%20Reporting"; the address
// goes in as it stands and must already be valid in a link.
std::string StartMenuController::mailLink() const {
  return "mailto:" + supportMailAddress + "?subject=" + percentEncoded(kMailSubject);
}

void StartMenuController::emailPress() { openUrl(mailLink()); }

void StartMenuController::PrivacyPolicyPress() { openUrl(PRIVACY_POLICY_URL); }

// The prompt closes whether or not a shell was there to open the page, as openUrl returns no
// result.
void StartMenuController::ratePress() {
  openUrl(ANDROID_RATE_URL);
  playClip("button");
  hideRateGame();
  isRateGameOpen = false;
}

void StartMenuController::NoThanksPress() {
  playClip("switch");
  hideRateGame();
  isRateGameOpen = false;
}

void StartMenuController::sharePress() {
  if (auto& shell = engine::platform().shell)
    shell->share("Blackjack Trelvana", shareResultsString, "Share Via");
  playClip("button");
}

// PlayClip reads this same flag on every call, so the change takes effect from the next clip. The
// flag is flipped first because the picture is chosen from it.
void StartMenuController::soundPress() {
  AppController::app->startMenuSound = !AppController::app->startMenuSound;
  showSoundSwitch();
}

void StartMenuController::updateBonusCloseBtnPress() {
  playClip("switch");
  updateBonusDisplay->setActive(false);
}

void StartMenuController::updateNotificationCloseBtnPress() {
  playClip("switch");
  updateNotificationDisplay->setActive(false);
}

void StartMenuController::QuitPress() {
  if (auto& shell = engine::platform().shell) shell->quit();
}

// The text is taken by value so the routine owns its copy. The wait hands control back to the
// engine, and the panel is hidden when the routine resumes.
engine::Routine StartMenuController::showNotification(std::string body) {
  NotificationDisplay->setActive(true);
  NotificationBodyText->text = body;
  co_await engine::seconds(4);
  NotificationDisplay->setActive(false);
}

// The picture is derived from the shared flag; start calls this too, so a newly opened menu shows
// the current state.
void StartMenuController::showSoundSwitch() {
  soundButton->picture = AppController::app->startMenuSound ? soundOn : soundOff;
}

// These two only move the panels; each caller clears the matching open flag itself.
void StartMenuController::hideAbout() { AboutDisplay->setPosition(kAboutHidden); }
void StartMenuController::hideRateGame() { RateGameDisplay->setPosition(kRateGameHidden); }
