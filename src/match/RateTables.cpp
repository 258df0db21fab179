/*
 * Holds two fixed tables, each built on the first call to its function and then shared by const
 * reference, so callers cannot alter the rates.
 */
#include "match/RateTables.h"

const std::map<std::string, GameRate>& RateTables::roundRates() {
  static const std::map<std::string, GameRate> rates = {
      {"1", {1, 0, 2}}, {"6", {6, 5, 10}}, {"12", {12, 10, 30}}, {"20", {20, 14, 56}}, {"1MP", {1, 8, 10}},
  };
  return rates;
}

const std::map<std::string, GameRate>& RateTables::pointsRates() {
  static const std::map<std::string, GameRate> rates = {
      {"100", {100, 10, 8}}, {"250", {250, 10, 40}}, {"100MP", {100, 16, 20}},
  };
  return rates;
}
