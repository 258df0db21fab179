#pragma once
// Puts a text (a player id, a code) on the system clipboard.

#include <string>

#include "platform/engine.h"

class CopyToClipBoard : public engine::Component {
 public:
  static void CopyToClipboard(const std::string& str) { engine::Application::SetClipboard(str); }
};
