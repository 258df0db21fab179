/*
 * Turns a page into a key, looks the key up in the JSON asset and opens the address found there,
 * after checking that the device is online. A missing asset, malformed JSON and an absent or
 * non-string entry all end alike: one logged error and no page opened. The asset is loaded and
 * parsed anew on each lookup.
 */
#include "menus/MakerLinks.h"

#include <nlohmann/json.hpp>

#include "menus/InternetAlertController.h"
#include "platform/engine.h"

using namespace engine;

namespace {

const char* Key(MakerLinks::Page page) {
  switch (page) {
    case MakerLinks::Privacy: return "privacyPolicy";
    case MakerLinks::Support: return "support";
    case MakerLinks::Home: return "home";
    case MakerLinks::MoreGames: return "moreGames";
    case MakerLinks::StorePage: return "storePage";
    case MakerLinks::GamePage: return "gamePage";
  }
  return "";
}

}  // namespace

std::string MakerLinks::Address(Page page) {
  const auto asset = Resources::LoadText("makerLinks");
  // Passing false turns parse exceptions off: text that does not parse yields a discarded value,
  // which fails the is_object test below.
  const nlohmann::json links = nlohmann::json::parse(asset ? asset->text : std::string(), nullptr, false);
  const char* key = Key(page);
  // The order matters: indexing a const JSON object with a missing key is not allowed, so contains
  // has to be asked first.
  if (links.is_object() && links.contains(key) && links[key].is_string()) return links[key].get<std::string>();
  Debug::LogError(std::string("Links: no address for \"") + key + "\" in makerLinks");
  return "";
}

void MakerLinks::Open(Page page) {
  // Every page is outside the game: offline the player hears why nothing opens.
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    InternetAlertController::Show();
    return;
  }
  const std::string url = Address(page);
  if (!url.empty()) Application::OpenURL(url);
}
