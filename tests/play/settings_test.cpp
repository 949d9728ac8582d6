/*
 * Drives the quick panel, the settings popup and the privacy popups by clicks, and compares what
 * is drawn with what is stored. The fixture's helpers build on one another: the quick panel opens
 * on a freshly loaded level 2, the settings open from that panel, and the Do Not Sell popup opens
 * from the settings. Tests that need a country, a region or a consent answer write those files
 * before the first command is played.
 */
#include <cstdlib>

#include "data/player/user.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/services.h"
#include "game_support/game_test.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/image.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/scene/rect_element.h"
#include "platform/text/text.h"
#include "ui/settings/link_buttons.h"
#include "ui/settings/settings_panel.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith;
using testing::IsEmpty, testing::Not, testing::StartsWith;

class SettingsMenu : public GameTest {
 protected:
  // A wait shorter than the default catches the buttons while they are still growing in, which the
  // ad removal test uses.
  void OpenPanel(double wait = 0.6) {
    Play("level 2\nwait 1\nclick Gameplay_SettingsButton");
    Game().Wait(wait);
  }
  void OpenSettings() {
    OpenPanel();
    Play("click settingsButton\nwait 0.5");
  }
  // The Californian region is what brings up this popup; with Texas the settings have no such
  // entry.
  void OpenDoNotSell() {
    folder.Write("prefs.json", R"({"country": "US", "region": "California"})");
    OpenSettings();
    Play("click privacySettingsButton\nwait 0.1");
  }
  static float ScaleOf(std::string_view name) { return Find<Transform>(name)->LocalScale().x; }
  static bool Shows(const SceneObject& object, std::string_view sprite) {
    return object.GetComponent<Image>()->GetSprite() == Sprite::Named(sprite);
  }
};

// The panel adds one to openPopupCount but is not in the list of popups, so once it is gone the
// count must equal the length of that list. In the last case the first back closes the shop, which
// brings its coin offer, and the second back closes the offer.
TEST_F(SettingsMenu, TheQuickPanelFreezesTheLevelUntilAnyWayOutIsTaken) {
  const struct {
    const char* way;
    std::vector<std::string> popups;
  } cases[] = {{"back", {}},
               {"back\nback", {"QuitPopup"}},
               {"click closeButton", {}},
               {"click Cross", {}},
               {"click settingsButton", {"SettingsPopup"}},
               {"click shopButton", {"ShopPopup"}},
               {"click shopButton\nwait 0.5\nback\nwait 0.5\nback", {}}};
  for (const auto& [way, popups] : cases) {
    SCOPED_TRACE(way);
    OpenPanel();
    EXPECT_EQ(GameplayManager::openPopupCount, 1);
    Play(way);
    Play("wait 0.1");
    EXPECT_FALSE(Scenes::FindFirst<SettingsPanel>());
    EXPECT_EQ(Popups(), popups);
    EXPECT_EQ(GameplayManager::openPopupCount, std::ssize(popups));
  }
}

TEST_F(SettingsMenu, AQuickPanelGoneBeforeItsFirstFrameLeavesTheCountAlone) {
  // A game must be running before the panel can be made. Closing it before a frame has passed must
  // leave 0; a decrement without its matching increment would give -1.
  Game();
  Instantiate(Template<SettingsPanel>::Named("SettingsPanel"))->Close();
  Play("wait 0.1");
  EXPECT_EQ(GameplayManager::openPopupCount, 0);
}

TEST_F(SettingsMenu, TheQuickPanelSellsAdRemovalAndThenClosesItsGap) {
  // At 0.15 seconds the buttons are caught growing one after another: the shop is ahead, ad
  // removal has begun and settings is still at zero.
  OpenPanel(0.15);
  EXPECT_GT(ScaleOf("shopButton"), ScaleOf("removeAdsButton"));
  EXPECT_GT(ScaleOf("removeAdsButton"), 0);
  EXPECT_EQ(ScaleOf("settingsButton"), 0);
  Play("wait 0.5");
  // Measured after the panel has settled, as the place that the settings button should take once
  // ad removal is sold.
  const float secondRow = Find<Transform>("removeAdsButton")->Position().y;
  Play("click removeAdsButton\nwait 0.3\nclick storeBuyButton\nwait 0.6\nclick okButton");
  EXPECT_TRUE(User::cur().RemovedAds());

  OpenPanel(0.15);
  EXPECT_FALSE(Scenes::FindObject("removeAdsButton"));
  // With one button fewer, settings moves up a turn as well as a row, so it is already growing at
  // the moment when it was zero before.
  EXPECT_GT(ScaleOf("settingsButton"), 0);
  EXPECT_NEAR(Find<Transform>("settingsButton")->Position().y, secondRow, 0.01);
}

TEST_F(SettingsMenu, EachSwitchFlipsItsOwnSettingAndShowsItWhenReopened) {
  // Both settings are checked after a click, so a switch that also changed the other one would
  // fail.
  const auto expect = [](bool sound, bool music) {
    EXPECT_EQ(Services::audioManager()->SoundOn(), sound);
    EXPECT_EQ(Services::audioManager()->MusicOn(), music);
    EXPECT_EQ(Shows(*Scenes::FindObject("soundButton")->FindDescendant("Track"), "switch_on"),
              sound);
    EXPECT_EQ(Shows(*Scenes::FindObject("musicButton")->FindDescendant("Track"), "switch_on"),
              music);
  };
  OpenSettings();
  expect(true, true);
  Play("click soundButton");
  expect(false, true);
  Play("click musicButton");
  // Opening again reloads the level and builds new switches, so their look must come from the
  // settings and not from the earlier clicks.
  OpenSettings();
  expect(false, false);
  Play("click soundButton");
  expect(true, false);
}

TEST_F(SettingsMenu, OpensTheMailAndThePrivacyPage) {
  OpenSettings();
  Play("click contactButton\nclick privacyButton");
  // Just the two ends of the mail address are compared, since the device texts between them differ
  // from machine to machine.
  EXPECT_THAT(
      Game().OpenedAddresses(),
      ElementsAre(AllOf(StartsWith("mailto:"), EndsWith("PlayerID:" + Device::Identifier())),
                  BuildSettings::privacyUrl));
}

TEST(FeedbackMail, DeviceTextsCannotEndTheBodyOrAddFields) {
  // The ampersand, equals sign and question mark must be escaped or they would start new mail
  // fields. The percent sign becomes %25, so 100%0A arrives as those characters and not as a line
  // break, and {0} must not be taken for a placeholder.
  EXPECT_EQ(Settings_ContactButton::MailAddress({"A&cc=x@y?z", "OS #1/é", "100%0A", "{0}", "i d"}),
            "mailto:" + std::string(BuildSettings::supportMail) +
                "?subject=FEEDBACK/SUGGESTION%20for%20Quorvel"
                "&body=Please%20Enter%20your%20message%20here%0A%0A%0A%0A________%0A%0A"
                "Please%20Do%20Not%20Modify%20This%0A%0AModel:%20A%26cc%3Dx%40y%3Fz%0A%0A"
                "OS:%20OS%20%231%2F%C3%A9%0A%0AApplication%20Version:%20100%250A%0A%0A"
                "Application%20Language:%20%7B0%7D%0A%0APlayerID:i%20d");
}

TEST_F(SettingsMenu, OffersNoPrivacyEntryWhereNoneApplies) {
  folder.Write("prefs.json", R"({"country": "US", "region": "Texas"})");
  OpenSettings();
  // Finding privacyButton proves that the popup is open, so the other entry's absence means
  // something.
  EXPECT_THAT(Buttons(), AllOf(Contains("privacyButton"), Not(Contains("privacySettingsButton"))));
}

TEST_F(SettingsMenu, ThePrivacyEntryIsTheConsentFormWhereConsentWasAsked) {
  folder.Write("services.json", R"({"consent": {"region": "eea"}})");
  // The consent question is answered first, because the entry is expected to lead back to that
  // form.
  Play("wait 1\nclick consentAcceptButton");
  OpenSettings();
  Play("click privacySettingsButton\nwait 0.5");
  EXPECT_TRUE(Scenes::FindObject("TestPrivacyForm"));
  EXPECT_FALSE(Scenes::FindObject("CustomGdpr"));
}

TEST_F(SettingsMenu, DoNotSellIsStoredAsItIsFlippedAndOnlyAcceptClosesItsPopup) {
  const auto expect = [](bool on) {
    const Ref<SceneObject> toggle = Scenes::FindObject("doNotSellSwitch");
    EXPECT_EQ(Preferences::GetInt("com.tarskgdpr.doNotSell", 0), on);
    EXPECT_TRUE(Shows(*toggle, on ? "switch_on" : "switch_off"));
    EXPECT_EQ(toggle->FindDescendant("Knob")->GetTransform().LocalPosition().x > 0, on);
  };
  OpenDoNotSell();
  expect(false);
  // Back must not close this popup: the check that follows still looks for its switch, with no
  // click to open it again.
  Play("click doNotSellSwitch\nback\nwait 0.1");
  expect(true);
  Play("click acceptButton\nwait 0.1");
  EXPECT_FALSE(Scenes::FindObject("CustomGdpr"));
  Play("click privacySettingsButton\nwait 0.1");
  expect(true);
  Play("click doNotSellSwitch");
  expect(false);
  // Accept closes the privacy popup, and back then closes the settings beneath it, which leaves no
  // popup at all.
  Play("click acceptButton\nback\nwait 0.1");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SettingsMenu, OnlyTheLinksOfTheDoNotSellTextOpenPages) {
  // The words looked up below are English, so the language is fixed before the popup builds its
  // text.
  setenv("LANGUAGE", "en", 1);
  OpenDoNotSell();
  const Ref<Text> text = Find<Text>("Description");
  for (const char* word : {"tapping", "Terms", "Policy"}) {
    // The offset of a word's first letter picks its place in the layout, and the cell's centre is
    // turned into world coordinates for the tap. "tapping" is ordinary text, so three taps open
    // two pages.
    const Rect cell = text->Layout().Places().at(text->PlainText().find(word)).Cell();
    Game().Tap(text->GetTransform().TransformPoint(cell.Center()));
  }
  EXPECT_THAT(Game().OpenedAddresses(),
              ElementsAre(BuildSettings::termsUrl, BuildSettings::privacyUrl));
}

TEST_F(SettingsMenu, TheDoNotSellTextsFitInEveryLanguage) {
  // Japanese is paired with the English greeting, which covers the fallback for a language without
  // its own text.
  const std::pair<const char*, const char*> greetings[] = {{"cs", "Zdravíme!"},
                                                           {"fr", "Bienvenue !"},
                                                           {"de", "Herzlich willkommen!"},
                                                           {"id", "Selamat datang!"},
                                                           {"it", "Ti diamo il benvenuto!"},
                                                           {"pl", "Witaj!"},
                                                           {"pt", "Bem-vindo!"},
                                                           {"ru", "Добро пожаловать!"},
                                                           {"es", "¡Te damos la bienvenida!"},
                                                           {"vi", "Xin chào!"},
                                                           {"en", "Welcome!"},
                                                           {"ja", "Welcome!"}};
  OpenDoNotSell();
  for (const auto& [language, greeting] : greetings) {
    setenv("LANGUAGE", language, 1);
    // The popup has to be closed and opened again for its texts to be built in the new language.
    // It is already open before the loop, so the first accept has something to close.
    Play("click acceptButton\nclick privacySettingsButton\nwait 0.1");
    EXPECT_THAT(Texts(), Contains(greeting));
    Scenes::FindObject("CustomGdpr")->ForEachInTree([](SceneObject& object) {
      const Ref<Text> text = object.GetComponent<Text>();
      if (!text) return;
      SCOPED_TRACE(text->PlainText());
      const Vec2 room = object.GetComponent<RectElement>()->Size();
      EXPECT_LE(text->Layout().Size().x, room.x);
      EXPECT_LE(text->Layout().Size().y, room.y);
      // Without a lower limit, a long translation could pass by shrinking until it cannot be read.
      EXPECT_GE(text->Layout().FontSize(), 34);
    });
  }
}

}  // namespace
