#pragma once
// Screen metrics by density, and the store and mail links the game opens.

#include <string>

namespace ZelboHelpers {

class SystemUtils {
 public:
  static constexpr float DEFAULT_SCREEN_DPI = 160;
  static constexpr float MIN_TABLET_INCHES = 6.8f;

  static float ScreenDPI();
  static float ScreenScale();
  static float ScreenInches();
  static bool IsPhone();
  static bool IsTablet();
  static int PixelFromDp(float dp);
  static int DpFromPixel(float px);

  static void OpenAppStoreReviewPage(const std::string& appleId, const std::string& locale);
  static void OpenAppStorePage(const std::string& appleId);
  static void OpenGooglePlayPage(const std::string& packageName);
  static void MailTo(const std::string& email, const std::string& subject, const std::string& body);

  // The game's own addresses, from the data asset "StoreLinks".
  struct Links {
    std::string appleId;
    std::string googlePlayPackage;
    std::string supportMail;
  };
  static Links GameLinks();
  // The game's page in the store of this platform.
  static void OpenGameStorePage();

  // URL encoding with spaces as %20, as mail programs expect.
  static std::string EscapeForMail(const std::string& text);

  // The same rules, from given numbers (the device's come from the screen).
  static float InchesOf(int width, int height, float dpi);
  static int PixelFromDpAt(float dp, float dpi);
};

}  // namespace ZelboHelpers
