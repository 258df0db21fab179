#pragma once
// Holds the rank progress record for the whole run and keeps it under "Achivments". This is
// what the start-up migration leans on: the record, loaded when the manager is created.
// The rank ladder's rules build on it.

#include "platform/engine.h"
#include "state/AchivmentsData.h"

class AchivmentsManager : public engine::Component {
 public:
  static inline engine::Ref<AchivmentsManager> instance;  // the last one created
  AchivmentsData data;

  void Awake() override;
  // Parses the stored record into `data`; an empty text gives a new record. An unreadable
  // text gives a new record and a warning and stays stored until the next save.
  void LoadAchivments();
  void SaveAchivments();
};
