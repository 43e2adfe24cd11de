// Writes a few save files as the app writes them into the directory named by the argument: the
// seed corpus of the save-file fuzzer.

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveFileCodec.h"
#include "tests/support/SaveFileFixtures.h"

// Exit code 2 means wrong usage and 1 a seed that could not be written, which ends the loop at
// once.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  std::vector<std::pair<std::string, AppStats>> seeds = {
      {"first-start", fixtures::firstStartStats()},
      {"every-field-set", fixtures::everyFieldSet()},
      {"all-absent", AppStats{}},
  };
  // The changes to odd add up: "no-stats" also lacks the speed and keeps the short ramp. The
  // options are dereferenced without a check, which relies on everyFieldSet filling them.
  AppStats odd = fixtures::everyFieldSet();
  odd.GameSpeed.reset();
  odd.CCTrainingSetupOptions->BetRamp = std::vector<int>{-1, 2, 3};
  odd.CCTrainingSetupOptions->BetRampMultiplier.reset();
  seeds.emplace_back("no-speed-short-ramp", odd);
  odd.playModeStats.reset();
  seeds.emplace_back("no-stats", odd);

  for (const auto& [name, stats] : seeds) {
    const std::vector<std::uint8_t> bytes = SaveFileCodec::encode(stats);
    std::ofstream out(std::string(argv[1]) + "/" + name + ".dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that failed to open leaves the stream failed too, so this also catches a missing
    // directory.
    if (!out) {
      std::fprintf(stderr, "cannot write seed %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
