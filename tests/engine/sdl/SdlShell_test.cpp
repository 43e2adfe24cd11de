// The desktop's links and notices: a link that nothing can open says so on screen with the
// address to use, the phone's store deep link opens the store's web page, SDL's opener is tried
// only where its helper exists, and a notice lies in the scene's notice area or at the bottom.

#include "engine/sdl/SdlShell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using engine::Notice;
using engine::sdl::SdlShell;

class SdlShellLinksTest : public testing_support::EngineFixture {
 protected:
  /// The notice's text, or "" when none shows.
  static std::string noticeText() {
    const engine::Ref<engine::Object> notice = engine::find(Notice::kObjectName);
    const auto* text = notice ? notice->getInChildren<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
  /// Where the notice's box lies on screen: centre and size in pixels.
  static std::vector<float> noticeBox() {
    const engine::Ref<engine::Object> box = engine::find(engine::Notice::kBoxName);
    if (!box) return {};
    const engine::Vec3 p = box->position(), s = box->lossyScale();
    return {p.x, p.y, box->size.x * s.x, box->size.y * s.y};
  }
};

TEST_F(SdlShellLinksTest, ALinkThatCannotOpenSaysSoWithItsAddressAndOneThatOpensSaysNothing) {
  std::vector<std::string> handed;
  std::string problem;
  SdlShell shell(*engine, [&](const std::string& url) {
    handed.push_back(url);
    return problem;
  });
  shell.openUrl("https://www.trelvana.com/blackjack/privacy-policy");
  EXPECT_EQ(noticeText(), "");

  problem = "no xdg-open to open links with";
  const struct {
    const char* link;
    const char* opened;
    const char* shown;
  } cases[] = {
      {"https://www.trelvana.com/blackjack/privacy-policy",
       "https://www.trelvana.com/blackjack/privacy-policy",
       "https://www.trelvana.com/blackjack/privacy-policy"},
      // The mail's subject says what the mail is about; the player needs the address.
      {"mailto:support@trelvana.com?subject=Blackjack%20Trelvana%20Reporting",
       "mailto:support@trelvana.com?subject=Blackjack%20Trelvana%20Reporting", "support@trelvana.com"},
      {"mailto:support@trelvana.com", "mailto:support@trelvana.com", "support@trelvana.com"},
      // No desktop has the phone's store app: its web page stands in.
      {"market://details?id=com.trelvana.blackjack",
       "https://play.google.com/store/apps/details?id=com.trelvana.blackjack",
       "https://play.google.com/store/apps/details?id=com.trelvana.blackjack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    handed.clear();
    logs.clear();
    shell.openUrl(c.link);
    EXPECT_EQ(handed, std::vector<std::string>{c.opened});
    EXPECT_EQ(noticeText(), std::string("Nothing here can open this link, which is:\n") + c.shown);
    EXPECT_EQ(logs.texts(engine::LogLevel::Warning),
              std::vector<std::string>{std::string("Cannot open ") + c.opened + ": " + problem});
  }
  run->seconds(2.6);
  EXPECT_EQ(noticeText(), "") << "the notice goes as a share's does";

  shell.detach();
  handed.clear();
  shell.openUrl("https://www.trelvana.com/blackjack/privacy-policy");
  EXPECT_TRUE(handed.empty()) << "after SDL has shut down";
}

#if defined(__unix__) && !defined(__APPLE__)
// SDL runs xdg-open in the background and reports success whether it exists or not.
TEST_F(SdlShellLinksTest, TheSystemOpenerHandsTheLinkToXdgOpenAndSaysWhenThereIsNone) {
  testing_support::TempFolder bin{"bjt-opener"};
  const fs::path said = bin.root / "said.txt";
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", bin.root.c_str(), 1);
  EXPECT_EQ(SdlShell::openWithSystem("https://www.trelvana.com/blackjack/privacy-policy"),
            "no xdg-open to open links with");

  const fs::path opener = bin.root / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > '" << said.string() << ".part'\nmv '" << said.string()
                        << ".part' '" << said.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  setenv("PATH", (bin.root.string() + ":/usr/bin:/bin").c_str(), 1);
  EXPECT_EQ(SdlShell::openWithSystem("https://www.trelvana.com/blackjack/privacy-policy"), "");
  setenv("PATH", saved.c_str(), 1);

  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(said) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::string line;
  std::getline(std::ifstream(said), line);
  EXPECT_EQ(line, "https://www.trelvana.com/blackjack/privacy-policy");
}
#endif

TEST_F(SdlShellLinksTest, ANoticeLiesCentredInTheScenesNoticeAreaOrElseAtTheBottom) {
  // A 20:9 screen: the 2560 x 1440 layout is drawn at three quarters, centred.
  engine->platformServices.info.screenWidth = 2400;
  engine->platformServices.info.screenHeight = 1080;
  ASSERT_TRUE(loadSceneText(R"(<scene name="Notices" width="2560" height="1440">
  <object name="Canvas" canvas="true">
    <object name="NoticeArea" anchor="top" y="-200" w="2000" h="300"/>
    <object name="SmallArea" anchor="left" x="300" w="340" h="100"/>
  </object>
</scene>)"));
  run->frame();

  Notice::show(engine->world, "In the area");
  run->frame();
  std::vector<float> box = noticeBox();
  ASSERT_EQ(box.size(), 4u);
  EXPECT_NEAR(box[0], 1200, 0.01f);
  EXPECT_NEAR(box[1], 1080 - 150, 0.01f);
  EXPECT_NEAR(box[2], 2000 * 0.75f, 0.01f) << "the notice fills its area";
  EXPECT_NEAR(box[3], 300 * 0.75f, 0.01f);

  // An area smaller than the notice holds it whole, its text wrapped and made smaller.
  engine::find("NoticeArea")->setActive(false);
  engine::find("SmallArea")->setName(Notice::kAreaName);
  run->frame();
  box = noticeBox();
  EXPECT_NEAR(box[0], (-1600 + 300) * 0.75f + 1200, 0.01f);
  EXPECT_NEAR(box[1], 540, 0.01f);
  EXPECT_NEAR(box[2], 340 * 0.75f, 0.01f);
  EXPECT_NEAR(box[3], 100 * 0.75f, 0.01f);

  engine::find(Notice::kAreaName)->setActive(false);
  run->frame();
  box = noticeBox();
  EXPECT_NEAR(box[0], 1200, 0.01f);
  EXPECT_NEAR(box[1], 190 * 0.75f, 0.01f) << "no area: at the bottom centre";
  EXPECT_NEAR(box[2], 1700 * 0.75f, 0.01f);
  EXPECT_NEAR(box[3], 150 * 0.75f, 0.01f) << "at its own size again";
}

}  // namespace
