/*
 * Builds the blank record by clearing every member in turn, since default construction gives
 * playable values such as shoe size 6.
 */
#include "core/CCTrainingSetupOptions.h"

CCTrainingSetupOptions CCTrainingSetupOptions::zeroed() {
  CCTrainingSetupOptions options;
  options.shoeSize = 0;
  options.H17 = false;
  options.DAS = false;
  options.Surrender = false;
  options.RSA = false;
  options.minPen = 0;
  options.maxPen = 0;
  options.startingBankroll = 0;
  options.betUnit = 0;
  options.BetRamp.reset();
  options.BetRampMultiplier.reset();
  return options;
}
