#include "kit/SystemUtils.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/json_member.h"

namespace ZelboHelpers {

using namespace engine;

namespace {
float Density(float dpi) { return dpi > 0 ? dpi : SystemUtils::DEFAULT_SCREEN_DPI; }
}  // namespace

float SystemUtils::ScreenDPI() { return Density(Screen::dpi()); }
float SystemUtils::ScreenScale() { return Screen::dpi() > 0 ? Screen::dpi() / DEFAULT_SCREEN_DPI : 1.f; }

float SystemUtils::InchesOf(int width, int height, float dpi) {
  const double w = width, h = height;
  // The sides are squared as doubles because int products could overflow. 1080x1920 at 480 dpi
  // gives about 4.6 inches, a phone; with no dpi reported, 160 is assumed and the same screen
  // counts as about 13.8 inches, a tablet.
  return static_cast<float>(std::sqrt(w * w + h * h) / Density(dpi));
}

float SystemUtils::ScreenInches() { return InchesOf(Screen::width(), Screen::height(), Screen::dpi()); }
bool SystemUtils::IsPhone() { return ScreenInches() < MIN_TABLET_INCHES; }
bool SystemUtils::IsTablet() { return !IsPhone(); }

int SystemUtils::PixelFromDpAt(float dp, float dpi) {
  const float scale = dpi > 0 ? dpi / DEFAULT_SCREEN_DPI : 1.f;
  // The cast cuts off the fraction, so adding 0.5 first rounds non-negative sizes to nearest: 5 dp
  // at 240 dpi is 7.5, stored as 8.
  return static_cast<int>(scale * dp + 0.5f);
}

int SystemUtils::PixelFromDp(float dp) { return PixelFromDpAt(dp, Screen::dpi()); }
int SystemUtils::DpFromPixel(float px) { return static_cast<int>(px / ScreenScale() - 0.5f); }

void SystemUtils::OpenAppStoreReviewPage(const std::string&, const std::string&) {}

void SystemUtils::OpenAppStorePage(const std::string& appleId) {
  Application::OpenURL("itms-apps://itunes.apple.com/app/id" + appleId);
}

void SystemUtils::OpenGooglePlayPage(const std::string& packageName) {
  Application::OpenURL("market://details?id=" + packageName);
}

std::string SystemUtils::EscapeForMail(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep values above 127 non-negative, as isalnum and the digit lookup need. UTF-8
  // text is escaped byte by byte, so a two-byte letter becomes two %XX groups.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out += "%20";  // form encoding's "+" reads as a plus in mail programs
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 0xF];
    }
  }
  return out;
}

void SystemUtils::MailTo(const std::string& email, const std::string& subject, const std::string& body) {
  Application::OpenURL("mailto:" + email + "?subject=" + EscapeForMail(subject) + "&body=" + EscapeForMail(body));
}

SystemUtils::Links SystemUtils::GameLinks() {
  Links links;
  auto asset = Resources::LoadText("StoreLinks");
  if (!asset) return links;
  const nlohmann::json j = nlohmann::json::parse(asset->text, nullptr, false);
  if (!j.is_object()) {
    Debug::LogWarning("SystemUtils: StoreLinks is not a JSON object; no store links");
    return links;
  }
  links.appleId = JsonMember(j, "appleId", "", "StoreLinks");
  links.googlePlayPackage = JsonMember(j, "googlePlayPackage", "", "StoreLinks");
  links.supportMail = JsonMember(j, "supportMail", "", "StoreLinks");
  return links;
}

void SystemUtils::OpenGameStorePage() {
  const Links links = GameLinks();
  if (!links.googlePlayPackage.empty()) OpenGooglePlayPage(links.googlePlayPackage);
  else if (!links.appleId.empty()) OpenAppStorePage(links.appleId);
  else Debug::LogWarning("SystemUtils: no store page is configured");
}

}  // namespace ZelboHelpers
