#pragma once
// The one way screens report a player's action to analytics: an event with one text
// parameter.

#include <string>

#include "platform/engine.h"

class FirebaseEvents : public engine::Component {
 public:
  static inline engine::Ref<FirebaseEvents> ins;

  void Start() override;
  void LogEvent(const std::string& eventname, const std::string& parametername, const std::string& parametervalue);
};
