#pragma once
// The JSON form of the backend's wire types, shared by the HTTP client and the game server.
// Member names are the field names of the types; readers take missing members as defaults
// and throw nlohmann::json::exception on members of the wrong type.

#include <nlohmann/json.hpp>

#include "platform/backend.h"

namespace engine::backend {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackendError, HttpCode, Error, ErrorMessage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerProfileViewConstraints, ShowDisplayName, ShowAvatarUrl,
                                                ShowLocations, ShowStatistics)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocationModel, CountryCode, ContinentCode, City)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StatisticModel, Name, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerProfileModel, PlayerId, DisplayName, AvatarUrl, Locations,
                                                Statistics)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginWithAndroidDeviceIDRequest, AndroidDeviceId, CreateAccount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginResult, PlayFabId, NewlyCreated)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetPlayerProfileRequest, PlayFabId, ProfileConstraints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetPlayerProfileResult, PlayerProfile)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserDataRecord, Value, LastUpdated)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserDataRequest, PlayFabId, Keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserDataResult, Data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserDataRequest, Data)
// Version is left out when unset.
inline void to_json(nlohmann::json& j, const StatisticUpdate& s) {
  j = nlohmann::json{{"StatisticName", s.StatisticName}, {"Value", s.Value}};
  if (s.Version) j["Version"] = *s.Version;
}
inline void from_json(const nlohmann::json& j, StatisticUpdate& s) {
  s.StatisticName = j.value("StatisticName", std::string());
  s.Value = j.value("Value", 0);
  if (j.contains("Version") && !j.at("Version").is_null()) s.Version = j.at("Version").get<std::uint32_t>();
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdatePlayerStatisticsRequest, Statistics)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserTitleDisplayNameRequest, DisplayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserTitleDisplayNameResult, DisplayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateAvatarUrlRequest, ImageUrl)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerLeaderboardEntry, Position, DisplayName, StatValue, PlayFabId,
                                                Profile)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardRequest, StatisticName, StartPosition,
                                                MaxResultsCount, ProfileConstraints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardResult, Leaderboard)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardAroundPlayerRequest, StatisticName, MaxResultsCount,
                                                PlayFabId, ProfileConstraints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardAroundPlayerResult, Leaderboard)

// Results without members.
inline void to_json(nlohmann::json& j, const UpdateUserDataResult&) { j = nlohmann::json::object(); }
inline void from_json(const nlohmann::json&, UpdateUserDataResult&) {}
inline void to_json(nlohmann::json& j, const UpdatePlayerStatisticsResult&) { j = nlohmann::json::object(); }
inline void from_json(const nlohmann::json&, UpdatePlayerStatisticsResult&) {}
inline void to_json(nlohmann::json& j, const UpdateAvatarUrlResult&) { j = nlohmann::json::object(); }
inline void from_json(const nlohmann::json&, UpdateAvatarUrlResult&) {}

// Where each operation is served: "/Client/" followed by its name.
inline std::string WirePath(BackendOp op) { return std::string("/Client/") + BackendOpName(op); }
// The header that carries the session ticket of every call after the login.
inline constexpr const char* kTicketHeader = "X-Authorization";
// The member of the login answer that carries the ticket (beside LoginResult's own members).
inline constexpr const char* kTicketMember = "SessionTicket";
// The time endpoint.
inline constexpr const char* kTimePath = "/MobileGames/time.php";

}  // namespace engine::backend
