// The player profile: avatar, name and id, the counts of the player's games, and the way to
// the editor.

#include "kit/NavigationController.h"
#include "online/profile.h"
#include "scenes/ProfileScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace ProfileLayout;
namespace kit = scenes::kit;

namespace {

constexpr const char* kTable = "Profile";
constexpr int kSortingOrder = 60;
constexpr float kCardY = 1104, kCardWidth = 1040, kCardHeight = 1540;
constexpr float kLeft = (1242 - kCardWidth) / 2, kTop = kCardY - kCardHeight / 2;

Color Gold() { return Color::FromHex(0xFFE27A); }
Color Soft() { return Color::FromHex(0xAEB8E0); }

// A tile with a caption over a number.
Text& StatTile(Scene& scene, RectTransform* r, const std::string& name, kit::At at, const char* caption) {
  GameObject& tile = kit::Place(scene, name, r, at, {440, 190});
  kit::Picture(tile, "Panels/stat_tile");
  kit::Label(scene, "Caption", &tile.transform(), {220, 52}, {400, 60}, {kTable, caption},
             kit::Body().Size(38).Fill(Soft()).Bold());
  return kit::ValueLabel(scene, "Value", &tile.transform(), {220, 124}, {400, 90}, kit::Counter().Size(72), "0");
}

}  // namespace

void BuildPlayerProfile(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Player Profile", nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  kit::Veil(scene, r, 0.72f);
  kit::Picture(scene, "Card", r, {621, kCardY}, {kCardWidth, kCardHeight}, "Results/card");
  profile& screen = root.AddComponent<profile>();

  kit::Label(scene, "Title", r, {621, kTop + 100}, {760, 110}, {kTable, "ProfileTitle"},
             kit::Title().Size(84).Colors(Gold(), Color::FromHex(0x6B3A08)));
  engine::Button& close = kit::IconButton(scene, "Close", r, {kCloseX, kCloseY}, {120, 120}, "Results/close");
  close.onClick.Subscribe(screen, &profile::OnExitButtonClicked);

  // The avatar opens the editor as well as the pencil does.
  engine::Button& avatarButton =
      kit::IconButton(scene, "Avatar", r, {kAvatarX, kAvatarY}, {kAvatarSize, kAvatarSize}, "Avatars/0", kit::Fit::KeepAspect);
  avatarButton.onClick.Subscribe(screen, &profile::OnEditProfileButtonClick);
  kit::Picture(scene, "Ring", r, {kAvatarX, kAvatarY}, {kAvatarSize + 30, kAvatarSize + 30}, "Panels/avatar_ring");
  engine::Button& pencil =
      kit::IconButton(scene, "Pencil", r, {kAvatarX + 115, kAvatarY + 105}, {110, 110}, "Panels/pencil");
  pencil.onClick.Subscribe(screen, &profile::OnEditProfileButtonClick);

  Text& name = kit::ValueLabel(scene, "Name", r, {621, 885}, {900, 110}, kit::Title().Size(80).Wrap(false));
  GameObject& id = kit::Place(scene, "Id", r, {621, kIdY}, {760, 70});
  Text& idText = kit::ValueLabel(scene, "Label", &id.transform(), {330, 35}, {640, 60}, kit::Body().Size(36).Fill(Soft()));
  Image& idTouch = id.AddComponent<Image>();
  idTouch.color = Color::clear();
  kit::Picture(scene, "Copy", &id.transform(), {710, 35}, {70, 70}, "Panels/copy");
  id.AddComponent<engine::Button>().onClick.Subscribe(screen, &profile::CopyTo);

  // Rank, best score and completed streaks, as the table words them.
  GameObject& headline = kit::Place(scene, "Headline", r, {621, 1140}, {900, 230});
  kit::Picture(headline, "Panels/stat_tile");
  RectTransform* h = &headline.transform();
  const kit::LabelStyle line = kit::Counter().Size(50);
  Text& rank = kit::ValueLabel(scene, "Rank", h, {450, 50}, {840, 64}, line);
  Text& score = kit::ValueLabel(scene, "Score", h, {450, 115}, {840, 64}, line);
  Text& ulvaro = kit::ValueLabel(scene, "Ulvaro", h, {450, 180}, {840, 64}, kit::Counter().Size(50).Fill(Gold()));

  Text& wins = StatTile(scene, r, "Wins", {kLeft + 285, 1368}, "Wins");
  Text& matches = StatTile(scene, r, "Matches", {kLeft + 755, 1368}, "Matches");
  Text& streaks = StatTile(scene, r, "Streaks", {kLeft + 285, 1570}, "Streaks");
  Text& skins = StatTile(scene, r, "Themes", {kLeft + 755, 1570}, "Themes");
  kit::Button(scene, "Edit", r, {kEditX, kEditY}, {600, 150}, "Results/button_blue", {kTable, "EditProfile"})
      .button.onClick.Subscribe(screen, &profile::OnEditProfileButtonClick);

  screen.PlayerAvatar = avatarButton.GetComponent<Image>();
  screen.playerName = name;
  screen.playerScore = score;
  screen.playerRank = rank;
  screen.playerUlvaro = ulvaro;
  screen.playerId = idText;
  screen.playerStreak = streaks;
  screen.playerWins = wins;
  screen.playerSkins = skins;
  screen.playerMatches = matches;
}

}  // namespace scenes
