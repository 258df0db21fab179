// The player profile: avatar, name and id, the rank ladder with its goals, the counts of the
// player's games, and the way to the editor.

#include "kit/NavigationController.h"
#include "online/profile.h"
#include "platform/localization.h"
#include "progression/RankProgressView.h"
#include "scenes/ProfileScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace ProfileLayout;

namespace {

constexpr const char* kTable = "Profile";
constexpr int kSortingOrder = 60;
constexpr float kCardY = 1104, kCardWidth = 1040, kCardHeight = 1880;
constexpr float kTop = kCardY - kCardHeight / 2;
constexpr float kStatsY = 1665;
constexpr Vector2 kRankBox{940, 560};

Color Gold() { return Color::FromHex(0xFFE27A); }
Color Soft() { return Color::FromHex(0xAEB8E0); }

// A tile with a caption over a number.
Text& StatTile(Scene& scene, RectTransform* r, const std::string& name, kit::At at, const char* caption) {
  // The caption and the number are placed from the tile's top left, so x 113 is the middle of its
  // 226. A change of tile size has to move both.
  GameObject& tile = kit::Place(scene, name, r, at, {226, 170});
  kit::Picture(tile, "Panels/stat_tile");
  kit::Label(scene, "Caption", &tile.transform(), {113, 48}, {206, 70}, {kTable, caption},
             kit::Body().Size(32).Fill(Soft()).Bold());
  // Returns the number's label for the screen to fill; it reads 0 until then.
  return kit::ValueLabel(scene, "Value", &tile.transform(), {113, 118}, {206, 80}, kit::Counter().Size(62), "0");
}

// A bar of the rank box: its track, and the fill that grows from the reading side.
Image& Bar(Scene& scene, RectTransform* r, const std::string& name, kit::At at, Vector2 size) {
  GameObject& bar = kit::Place(scene, name, r, at, size);
  kit::Picture(bar, "Ranks/bar_track");
  Image& fill = kit::Picture(kit::Stretch(scene, "Fill", &bar.transform(), -4), "Ranks/bar_fill");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.fillAmount = 0;
  return fill;
}

// The rank ladder: the badge, the rank's name and the share of the way to the next rank,
// then its three goals, each with its own bar and count.
void BuildRankBox(Scene& scene, RectTransform* r) {
  GameObject& box = kit::Place(scene, "Rank ladder", r, {621, kRankY}, kRankBox);
  kit::Picture(box, "Panels/stat_tile");
  RectTransform* b = &box.transform();
  RankProgressView& view = box.AddComponent<RankProgressView>();
  const float w = kRankBox.x;
  kit::LabelStyle start = kit::Body().Size(36).Fill(Color::white()).Outline(Color::clear(), 0);
  start.alignment = TextAnchor::MiddleLeft;

  view.rankBadge = kit::Picture(scene, "Badge", b, {120, 120}, {190, 190}, "Ranks/rank_0", kit::Fit::KeepAspect);
  kit::LabelStyle name = kit::Title().Size(68).Colors(Gold(), Color::FromHex(0x6B3A08)).Wrap(false);
  name.alignment = start.alignment;
  view.rankName = kit::ValueLabel(scene, "Name", b, {530, 62}, {600, 86}, name);
  kit::LabelStyle step = start;
  step.size = 36;
  step.color = Soft();
  view.rankStep = kit::Label(scene, "Step", b, {530, 118}, {600, 50}, LocalizedString(kTable, "RankStep"), step);
  view.progressFill = Bar(scene, b, "Progress", {530, 166}, {600, 40});
  kit::LabelStyle share = step;
  share.size = 34;
  share.color = Gold();
  view.progressText = kit::Label(scene, "Share", b, {530, 212}, {600, 46}, LocalizedString(kTable, "RankProgress"), share);

  for (size_t i = 0; i < 3; ++i) {
    const float y = 300 + 80 * static_cast<float>(i);
    kit::LabelStyle goal = start;
    goal.size = 32;
    view.goalTexts[i] = kit::ValueLabel(scene, "Goal " + std::to_string(i + 1), b, {340, y}, {600, 76}, goal);
    view.goalFills[i] = Bar(scene, b, "Goal bar " + std::to_string(i + 1), {760, y}, {180, 30});
    view.goalCounts[i] = kit::ValueLabel(scene, "Goal count " + std::to_string(i + 1), b, {880, y}, {90, 60},
                                         kit::Counter().Size(36));
  }
  kit::Label(scene, "Solo", b, {w / 2, 530}, {w - 60, 44}, {kTable, "SoloNote"},
             kit::Body().Size(32).Fill(Soft()).Outline(Color::clear(), 0));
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

  kit::Label(scene, "Title", r, {621, kTop + 90}, {760, 110}, {kTable, "ProfileTitle"},
             kit::Title().Size(84).Colors(Gold(), Color::FromHex(0x6B3A08)));
  engine::Button& close = kit::IconButton(scene, "Close", r, {kCloseX, kCloseY}, {120, 120}, "Results/close");
  close.onClick.Subscribe(screen, &profile::OnExitButtonClicked);
  kit::BackKey(root, close);

  // The avatar opens the editor as well as the pencil does.
  engine::Button& avatarButton =
      kit::IconButton(scene, "Avatar", r, {kAvatarX, kAvatarY}, {kAvatarSize, kAvatarSize}, "Avatars/0", kit::Fit::KeepAspect);
  avatarButton.onClick.Subscribe(screen, &profile::OnEditProfileButtonClick);
  kit::Picture(scene, "Ring", r, {kAvatarX, kAvatarY}, {kAvatarSize + 26, kAvatarSize + 26}, "Panels/avatar_ring");
  engine::Button& pencil =
      kit::IconButton(scene, "Pencil", r, {kAvatarX + 100, kAvatarY + 90}, {100, 100}, "Panels/pencil");
  pencil.onClick.Subscribe(screen, &profile::OnEditProfileButtonClick);

  Text& name = kit::ValueLabel(scene, "Name", r, {621, 635}, {900, 100}, kit::Title().Size(76).Wrap(false));
  GameObject& id = kit::Place(scene, "Id", r, {621, kIdY}, {760, 64});
  // The caption in the interface language, the id beside it as the Latin text it is.
  kit::LabelStyle caption = kit::Body().Size(34).Fill(Soft());
  caption.alignment = TextAnchor::MiddleRight;
  kit::Label(scene, "Caption", &id.transform(), {120, 32}, {200, 56}, {kTable, "PlayerId"}, caption);
  kit::LabelStyle value = kit::Body().Size(34).Fill(Soft()).Wrap(false);
  value.alignment = TextAnchor::MiddleLeft;
  Text& idText = kit::ValueLabel(scene, "Label", &id.transform(), {440, 32}, {420, 56}, value);
  Image& idTouch = id.AddComponent<Image>();
  idTouch.color = Color::clear();
  kit::Picture(scene, "Copy", &id.transform(), {710, 32}, {64, 64}, "Panels/copy");
  id.AddComponent<engine::Button>().onClick.Subscribe(screen, &profile::CopyTo);

  // Leaderboard place, best score and completed streaks, as the table words them.
  GameObject& headline = kit::Place(scene, "Headline", r, {621, 865}, {940, 200});
  kit::Picture(headline, "Panels/stat_tile");
  RectTransform* h = &headline.transform();
  const kit::LabelStyle line = kit::Counter().Size(46);
  Text& rank = kit::ValueLabel(scene, "Rank", h, {470, 42}, {880, 58}, line);
  Text& score = kit::ValueLabel(scene, "Score", h, {470, 100}, {880, 58}, line);
  Text& ulvaro = kit::ValueLabel(scene, "Ulvaro", h, {470, 158}, {880, 58}, kit::Counter().Size(46).Fill(Gold()));

  BuildRankBox(scene, r);

  const float pitch = 236;
  Text& wins = StatTile(scene, r, "Wins", {621 - 1.5f * pitch, kStatsY}, "Wins");
  Text& matches = StatTile(scene, r, "Matches", {621 - 0.5f * pitch, kStatsY}, "Matches");
  Text& streaks = StatTile(scene, r, "Streaks", {621 + 0.5f * pitch, kStatsY}, "Streaks");
  Text& skins = StatTile(scene, r, "Themes", {621 + 1.5f * pitch, kStatsY}, "Themes");
  kit::Button(scene, "Edit", r, {kEditX - kEditGap, kEditY}, {440, 150}, "Results/button_blue", {kTable, "EditProfile"})
      .button.onClick.Subscribe(screen, &profile::OnEditProfileButtonClick);
  kit::Button(scene, "Games", r, {kEditX + kEditGap, kEditY}, {440, 150}, "Results/button_green", {"Games", "GamesButton"})
      .button.onClick.Subscribe(screen, &profile::OnGamesButtonClick);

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
