// The settings over the main menu and the about screen it opens.

#include "kit/NavigationController.h"
#include "menus/AboutUsController.h"
#include "menus/MenuAnimation.h"
#include "menus/MenuSettingsController.h"
#include "platform/localization.h"
#include "scenes/DialogFrame.h"
#include "scenes/SettingsScenes.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Settings";
// The about screen adds 10 to this and sorts at 70, so it covers the settings that open it.
constexpr int kSortingOrder = 60;

}  // namespace

void BuildSettingsScreen(Scene& scene) {
  using namespace SettingsLayout;
  DialogFrame frame = BuildDialogFrame(scene, "Settings", kSortingOrder, kCardY, {kCardWidth, kCardHeight}, "SettingsTitle");
  MenuSettingsController& settings = frame.root.AddComponent<MenuSettingsController>();

  Toggle& sound = SwitchRow(scene, frame, "Sound", RowY(0), "Settings/sound", "Sound");
  sound.onValueChanged.Subscribe(settings, &MenuSettingsController::OnSoundsValueChanged);
  settings.soundToggle = sound;
  Toggle& music = SwitchRow(scene, frame, "Music", RowY(1), "Settings/music", "Music");
  music.onValueChanged.Subscribe(settings, &MenuSettingsController::OnMusicValueChanged);
  settings.musicToggle = music;

  Button& language = LinkRow(scene, frame, "Language", RowY(2), "Settings/language", "Language");
  language.onClick.Subscribe(settings, &MenuSettingsController::OnLanguageButtonClick);
  // The language in use, in its own words, where the switch of the other rows stands.
  kit::Label(scene, "Current", &language.transform(), {740, 75}, {260, 90}, {kTable, "LanguageName"},
                             kit::Counter().Size(46).Fill(Color::FromHex(0xFFE27A)));
  LinkRow(scene, frame, "About", RowY(3), "Settings/about", "About")
      .onClick.Subscribe(settings, &MenuSettingsController::OnAboutClick);
  LinkRow(scene, frame, "Privacy", RowY(4), "Settings/privacy", "Privacy")
      .onClick.Subscribe(settings, &MenuSettingsController::OpenPrivacy);
  LinkRow(scene, frame, "Support", RowY(5), "Settings/support", "Support")
      .onClick.Subscribe(settings, &MenuSettingsController::OpenSupport);
  // The table's pace, named where the switches of the sound rows stand; a tap turns it over.
  Button& pace = LinkRow(scene, frame, "Pace", RowY(6), "Menu/clock", "Pace");
  pace.onClick.Subscribe(settings, &MenuSettingsController::OnPaceClick);
  settings.paceText = kit::Label(scene, "Current", &pace.transform(), {740, 75}, {260, 90}, {kTable, "PaceNormal"},
                                 kit::Counter().Size(46).Fill(Color::FromHex(0xFFE27A)));

  Button& close = kit::IconButton(scene, "Close", frame.card, kit::Within({kCloseX, kCloseY}, {kCardX, kCardY}, frame.cardSize),
                                  {120, 120}, "Results/close");
  close.onClick.Subscribe(frame.navigation, Bind(&frame.navigation, [](ZelboHelpers::NavigationController& nav) { nav.NavigateBack(); }));
  kit::BackKey(frame.root, close);
  frame.animation.ShowMenu(false, 0);
}

void BuildAboutScreen(Scene& scene) {
  using namespace AboutLayout;
  const Vector2 size{SettingsLayout::kCardWidth, kCardHeight};
  DialogFrame frame = BuildDialogFrame(scene, "About Us", kSortingOrder + 10, kCardY, size, "AboutTitle");
  AboutUsController& about = frame.root.AddComponent<AboutUsController>();
  about.navigationController = frame.navigation;
  about.menuAnimation = frame.animation;
  RectTransform* c = frame.card;

  Image& logo = kit::Picture(scene, "Logo", c, {size.x / 2, 390}, {560, 430}, "Menu/logo", kit::Fit::KeepAspect);
  kit::Label(scene, "Line", c, {size.x / 2, 680}, {size.x - 160, 160}, {kTable, "AboutLine"},
             kit::Body().Size(46).Outline(Color::clear(), 0));
  // "Version 1.0.0", read from the right in Arabic.
  GameObject& version = kit::Place(scene, "Version", c, {size.x / 2, 800}, {600, 70});
  kit::Label(scene, "Caption", &version.transform(), {180, 35}, {340, 70}, {kTable, "Version"},
             kit::Body().Size(40).Fill(Color::FromHex(0xAEB8E0)).Outline(Color::clear(), 0));
  kit::ValueLabel(scene, "Number", &version.transform(), {440, 35}, {220, 70}, kit::Counter().Size(40),
                  Application::version());

  kit::BuiltButton more = kit::Button(scene, "More games", c, kit::Within({621, kMoreGamesY}, {621, kCardY}, size),
                                      {620, 150}, "Results/button_green", {kTable, "MoreGames"});
  more.button.onClick.Subscribe(about, &AboutUsController::OnGetMoreGamesButtonClick);
  kit::BuiltButton site = kit::Button(scene, "Website", c, kit::Within({621, kWebsiteY}, {621, kCardY}, size),
                                      {620, 150}, "Results/button_blue", {kTable, "Website"});
  site.button.onClick.Subscribe(about, &AboutUsController::OnLinkButtonClick);
  Button& close = kit::IconButton(scene, "Close", c, kit::Within({kCloseX, kCloseY}, {621, kCardY}, size), {120, 120},
                                  "Results/close");
  close.onClick.Subscribe(about, &AboutUsController::OnBackButtonClick);

  about.popupObjects = {logo.transform(), more.button.transform(), site.button.transform()};
}

}  // namespace scenes
