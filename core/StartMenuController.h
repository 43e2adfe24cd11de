#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/*
 * The start menu, the way into everything else: the table, the training menu and the simulator;
 * the About and Extras panels, the rate prompt, the update panels; the support mail, the store
 * page and the privacy page; sharing the app with a friend; the app-wide sound switch; and the
 * back key, which closes About or the rate prompt and otherwise quits. The links and the share
 * text are values of the scene.
 */
class StartMenuController : public engine::Component {
 public:
  // Panels. About and the rate prompt are shown by placing them on screen and hidden by moving
  // them off it; the others are switched on and off.
  engine::Ref<engine::Object> AboutDisplay;
  engine::Ref<engine::Object> RateGameDisplay;
  engine::Ref<engine::Object> LoadingDisplay;
  engine::Ref<engine::Object> NotificationDisplay;
  engine::Ref<engine::Object> ExtrasDisplay;
  engine::Ref<engine::Object> updateBonusDisplay;
  engine::Ref<engine::Object> updateNotificationDisplay;
  /// The sound switch's picture.
  engine::Ref<engine::Image> soundButton;
  /// Picture names of the switch when sound is on or off.
  std::string soundOn, soundOff;
  engine::Ref<engine::Text> NotificationBodyText;
  bool isAboutOpen = false;
  bool isRateGameOpen = false;
  /// Opens the app's page in the device's store app.
  std::string ANDROID_RATE_URL;
  std::string PRIVACY_POLICY_URL;
  /// What sharing the app sends: a line of recommendation and the store page's web address.
  std::string shareResultsString;
  std::string supportMailAddress;
  std::string storePageUrl;

  void PlayButtonPress();
  void TrainButtonPress();
  void SimulateButtonPress();
  void AboutButtonPress();
  void AboutCloseButtonPress();
  void extrasPress();
  void extrasClosePress();
  void emailPress();
  void PrivacyPolicyPress();
  void ratePress();
  void NoThanksPress();
  void sharePress();
  void soundPress();
  void updateBonusCloseBtnPress();
  void updateNotificationCloseBtnPress();
  void QuitPress();

  /// Shows `body` in the notification panel for four seconds.
  engine::Routine showNotification(std::string body);

  /// The support mail link, with the report's subject.
  [[nodiscard]] std::string mailLink() const;

  void configure(const engine::Settings& settings) override;
  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  void update() override;
  std::string typeName() const override { return "StartMenuController"; }

 private:
  void showSoundSwitch();
  void hideAbout();
  void hideRateGame();
};
