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

  /// Open the table in normal play, the training menu on its kinds of training, or the
  /// simulator, with the loading panel up and a click.
  void PlayButtonPress();
  void TrainButtonPress();
  void SimulateButtonPress();
  /// Opens About (closing Extras) or closes it.
  void AboutButtonPress();
  void AboutCloseButtonPress();
  /// Opens or closes the Extras panel.
  void extrasPress();
  void extrasClosePress();
  /// Open the support mail or the privacy page, silently.
  void emailPress();
  void PrivacyPolicyPress();
  /// Opens the store page and closes the rate prompt, or just closes it.
  void ratePress();
  void NoThanksPress();
  /// Hands the recommendation to the share sheet.
  void sharePress();
  /// Turns all sound off or on again for the run, and shows which.
  void soundPress();
  /// Close the update panels.
  void updateBonusCloseBtnPress();
  void updateNotificationCloseBtnPress();
  /// Leaves the app.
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
