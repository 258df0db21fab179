/*
 * Plays the backend in process: each request method records its request and passes Answer a
 * closure that would ask service_ for the real result. Answer settles the outcome at once, from a
 * scripted failure, a scripted response or the service, and then either hands it to deliver_ with
 * the operation's delay or parks it in held_ until a release. The methods share session_, which a
 * successful login sets and later calls use as their player. Scripting for an operation therefore
 * has to be in place before the call it should affect.
 */
#include <algorithm>

#include "platform/backend.h"

namespace engine::backend {

TestBackend::TestBackend(Deliver deliver)
    : service_(BackendService::Settings{}), deliver_(deliver ? std::move(deliver) : NextFrameDelivery()) {}

// A negative count sets a lasting failure, a positive one queues that many single failures, and
// zero adds nothing. The queue is used up first: after Fail(op, a, 2) and Fail(op, b, -1), calls
// fail with a, a, then b from there on.
void TestBackend::Fail(BackendOp op, BackendError error, int times) {
  Script& s = scripts_[op];
  if (times < 0) {
    s.failAlways = std::move(error);
    return;
  }
  for (int i = 0; i < times; ++i) s.failures.push_back(error);
}

// Delays below one are raised to one, so SetDelay(op, 0) stores 1.
void TestBackend::SetDelay(BackendOp op, int frames) { scripts_[op].delay = std::max(1, frames); }

// Switching a hold off affects later calls only; answers already held stay until they are
// released.
void TestBackend::Hold(BackendOp op, bool hold) { scripts_[op].hold = hold; }

int TestBackend::HeldCount(BackendOp op) const {
  return static_cast<int>(std::count_if(held_.begin(), held_.end(), [op](const HeldAnswer& h) { return h.op == op; }));
}

int TestBackend::HeldCount() const { return static_cast<int>(held_.size()); }

// The index counts only held answers of this operation, oldest first. With Login, GetUserData,
// Login held, Release(Login, 1) skips the first and delivers the third. Returns false when too few
// are held.
bool TestBackend::Release(BackendOp op, int index) {
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->op != op) continue;
    if (index-- > 0) continue;
    // Taken out and erased before it runs, because the callback may make another held call, and
    // that push into held_ would invalidate the iterator.
    std::function<void()> deliver = std::move(it->deliver);
    held_.erase(it);
    deliver();
    return true;
  }
  return false;
}

void TestBackend::ReleaseAll(bool reversed) {
  // The callbacks run from a separate batch, so answers they cause to be held wait for the next
  // release instead of changing the list being walked.
  std::vector<HeldAnswer> batch;
  batch.swap(held_);
  if (reversed) std::reverse(batch.begin(), batch.end());
  for (auto& h : batch) h.deliver();
}

// Drops failures, delays, holds and scripted responses. Answers already held, the recorded calls
// and the session remain.
void TestBackend::ClearScript() {
  scripts_.clear();
  std::apply([](auto&... r) { (r.next.clear(), ...); }, responses_);
}

int TestBackend::CallCount(BackendOp op) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), op));
}

std::optional<BackendError> TestBackend::TakeFailure(BackendOp op) {
  auto it = scripts_.find(op);
  if (it == scripts_.end()) return std::nullopt;
  Script& s = it->second;
  if (!s.failures.empty()) {
    BackendError e = std::move(s.failures.front());
    s.failures.pop_front();
    return e;
  }
  // The lasting failure is returned as a copy and stays in force; it is empty if none was set.
  return s.failAlways;
}

template <class R>
void TestBackend::Answer(BackendOp op, const std::function<Outcome<R>()>& serve, Success<R> onSuccess,
                         Failure onError) {
  // Recorded before the outcome is known, so failed and held calls count too.
  calls.push_back(op);
  // A failure wins over a scripted response, which then stays queued for the next call. The
  // service runs only when neither applies, so a scripted answer leaves its data untouched.
  Outcome<R> outcome = [&]() -> Outcome<R> {
    if (auto failure = TakeFailure(op)) return *failure;
    auto& scripted = ResponsesFor<R>().next;
    if (!scripted.empty()) {
      R r = std::move(scripted.front());
      scripted.pop_front();
      return r;
    }
    return serve();
  }();
  // The session changes when the call is made, even if the answer is still held or came from a
  // script. A failed login keeps the previous session.
  if constexpr (std::is_same_v<R, LoginResult>) {
    if (const auto* r = std::get_if<LoginResult>(&outcome)) session_ = r->PlayFabId;
  }
  // The closure owns the outcome and both callbacks, since it may run long after this call has
  // returned.
  std::function<void()> deliver = [outcome = std::move(outcome), onSuccess = std::move(onSuccess),
                                   onError = std::move(onError)] {
    if (const R* r = std::get_if<R>(&outcome)) {
      if (onSuccess) onSuccess(*r);
    } else if (onError) {
      onError(std::get<BackendError>(outcome));
    }
  };
  // A held answer ignores the delay: its release delivers it directly, without going through
  // deliver_.
  const Script& s = scripts_[op];
  if (s.hold) {
    held_.push_back({op, std::move(deliver)});
    return;
  }
  deliver_(s.delay, std::move(deliver));
}

void TestBackend::LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                           Success<LoginResult> onSuccess, Failure onError) {
  loginRequests.push_back(request);
  // Capturing the request by reference is enough, as Answer runs this closure before it returns.
  Answer<LoginResult>(BackendOp::Login, [&] { return service_.Login(request); }, std::move(onSuccess),
                      std::move(onError));
}

void TestBackend::GetPlayerProfile(const GetPlayerProfileRequest& request, Success<GetPlayerProfileResult> onSuccess,
                                   Failure onError) {
  profileRequests.push_back(request);
  Answer<GetPlayerProfileResult>(
      BackendOp::GetPlayerProfile,
      [&] {
        // An empty PlayFabId means the player of the current session.
        return service_.GetPlayerProfile(request.PlayFabId.empty() ? session_ : request.PlayFabId,
                                         request.ProfileConstraints);
      },
      std::move(onSuccess), std::move(onError));
}

void TestBackend::GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                              Failure onError) {
  getUserDataRequests.push_back(request);
  Answer<GetUserDataResult>(
      BackendOp::GetUserData,
      [&] { return service_.GetUserData(request.PlayFabId.empty() ? session_ : request.PlayFabId, request.Keys); },
      std::move(onSuccess), std::move(onError));
}

void TestBackend::UpdateUserData(const UpdateUserDataRequest& request, Success<UpdateUserDataResult> onSuccess,
                                 Failure onError) {
  updateUserDataRequests.push_back(request);
  // The request names no player, so the write goes to the session's player.
  Answer<UpdateUserDataResult>(
      BackendOp::UpdateUserData, [&] { return service_.UpdateUserData(session_, request.Data); },
      std::move(onSuccess), std::move(onError));
}

void TestBackend::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                         Success<UpdatePlayerStatisticsResult> onSuccess, Failure onError) {
  statisticsRequests.push_back(request);
  Answer<UpdatePlayerStatisticsResult>(
      BackendOp::UpdatePlayerStatistics,
      [&] { return service_.UpdatePlayerStatistics(session_, request.Statistics); }, std::move(onSuccess),
      std::move(onError));
}

void TestBackend::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                             Success<UpdateUserTitleDisplayNameResult> onSuccess, Failure onError) {
  displayNameRequests.push_back(request);
  Answer<UpdateUserTitleDisplayNameResult>(
      BackendOp::UpdateUserTitleDisplayName,
      [&] { return service_.UpdateDisplayName(session_, request.DisplayName); }, std::move(onSuccess),
      std::move(onError));
}

void TestBackend::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Success<UpdateAvatarUrlResult> onSuccess,
                                  Failure onError) {
  avatarRequests.push_back(request);
  Answer<UpdateAvatarUrlResult>(
      BackendOp::UpdateAvatarUrl, [&] { return service_.UpdateAvatarUrl(session_, request.ImageUrl); },
      std::move(onSuccess), std::move(onError));
}

void TestBackend::GetLeaderboard(const GetLeaderboardRequest& request, Success<GetLeaderboardResult> onSuccess,
                                 Failure onError) {
  leaderboardRequests.push_back(request);
  Answer<GetLeaderboardResult>(
      BackendOp::GetLeaderboard, [&] { return service_.GetLeaderboard(request); }, std::move(onSuccess),
      std::move(onError));
}

void TestBackend::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                             Success<GetLeaderboardAroundPlayerResult> onSuccess, Failure onError) {
  aroundPlayerRequests.push_back(request);
  Answer<GetLeaderboardAroundPlayerResult>(
      BackendOp::GetLeaderboardAroundPlayer,
      [&] {
        return service_.GetLeaderboardAroundPlayer(request.PlayFabId.empty() ? session_ : request.PlayFabId,
                                                   request);
      },
      std::move(onSuccess), std::move(onError));
}

}  // namespace engine::backend
