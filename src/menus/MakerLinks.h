#pragma once
// The maker's pages outside the game, read from the data asset "makerLinks" and opened in
// the system browser or store.

#include <string>

class MakerLinks {
 public:
  enum Page { Privacy, Support, Home, MoreGames, StorePage, GamePage };
  // The page's address, or "" (with one logged error) when the asset lacks it.
  static std::string Address(Page page);
  // Opens the page; a page without an address opens nothing, and offline the internet
  // notice shows instead.
  static void Open(Page page);
};
