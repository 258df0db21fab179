#include "kit/NavigationController.h"
#include "menus/SplashIntro.h"
#include "menus/SplashModule.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "MainMenu";

}  // namespace

void BuildSplash(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Splash", nullptr);
  root.AddComponent<Canvas>();
  auto& nav = root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();

  // Exactly the screen: the drawer clips to it, and a picture grown past it would only be
  // rasterised at twice the size and stretched out of shape.
  kit::Picture(kit::Stretch(scene, "Background", r), "Menu/splash_background");
  Image& rays = kit::Picture(scene, "Rays", r, {621, 900}, {1500, 1500}, "Menu/rays", kit::Fit::KeepAspect);

  // The emblem and the ribbon are children of this object, so moving or scaling the logo carries
  // both, and the title with them.
  GameObject& logo = kit::Place(scene, "Logo", r, {621, 960}, {1000, 900});
  RectTransform* l = &logo.transform();
  kit::Picture(scene, "Emblem", l, {500, 320}, {1000, 689}, "Menu/logo", kit::Fit::KeepAspect);
  GameObject& banner = kit::Place(scene, "Banner", l, {500, 700}, {960, 212});
  kit::Picture(banner, "Menu/logo_ribbon", kit::Fit::KeepAspect);
  kit::Label(scene, "Title", &banner.transform(), {480, 78}, {700, 140}, {kTable, "Title"},
             kit::Title().Size(124).Colors(Color::white(), Color::FromHex(0x5E0E16)));
  kit::Label(scene, "Tagline", r, {621, 1560}, {1000, 90}, {kTable, "Tagline"},
             kit::Body().Size(58).Fill(Color::FromHex(0xFFE9A3)));

  kit::Picture(scene, "Loading track", r, {621, 1880}, {620, 44}, "Menu/loading_track");
  // At 600 by 28 over a track of 620 by 44, the fill leaves a border of 10 at the ends and 8 above
  // and below.
  Image& fill = kit::Picture(scene, "Loading fill", r, {621, 1880}, {600, 28}, "Menu/loading_fill");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  kit::Label(scene, "Loading", r, {621, 1960}, {600, 70}, {kTable, "Loading"}, kit::Body().Size(44));

  SplashModule& splash = root.AddComponent<SplashModule>();
  splash.navigationController = nav;
  SplashIntro& intro = root.AddComponent<SplashIntro>();
  intro.logo = l;
  intro.rays = rays.transform();
  intro.loadingFill = fill;
  // Summed from the module's own two waits, so a change to either one reaches the bar too.
  intro.loadingDuration = SplashModule::kFirstWait + SplashModule::kSecondWait;
}

}  // namespace scenes
