// The start-up check of the analytics services and the push-message handlers.

#include "online/FireBaseManager.h"

#include <chrono>
#include <thread>

#include "platform/analytics.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class FireBaseManagerTest : public testing_support::EngineTest {};

TEST_F(FireBaseManagerTest, ServicesComeUpAndMessagesAreLoggedWithoutTheToken) {
  analytics::TestAnalytics service;
  analytics::AnalyticsService::SetCurrent(&service);
  FireBaseManager& manager = SceneManager::PersistentScene().CreateObject("FireBaseManager").AddComponent<FireBaseManager>();
  // The check answers from its own thread: give it real time.
  ASSERT_TRUE(RunUntil([&] {
    // Sleeping inside the condition gives the other thread at least 2 ms at every poll, before the
    // flag is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return manager.firebaseAvailble;
  }, 5));
  Frames(3);
  EXPECT_NE(manager.app, nullptr);
  EXPECT_TRUE(Logged("Received Registration Token: "));
  const std::string token = analytics::MessagingService::Current().token();
  // An empty token would be found at position 0 of every line and fail the whole loop below, so it
  // is ruled out first.
  ASSERT_FALSE(token.empty());
  for (const auto& line : logs()) EXPECT_EQ(line.find(token), std::string::npos) << line;

  // The message is delivered by hand, and the frames after it let the handler's lines reach the
  // log before they are looked for.
  analytics::MessagingService::Current().Deliver({"sender-7", "message-42", {}});
  Frames(3);
  EXPECT_TRUE(Logged("From: sender-7"));
  EXPECT_TRUE(Logged("Message ID: message-42"));

  manager.LogEventLose("arena-3");
  ASSERT_EQ(service.events.size(), 1u);
  // The event goes out as "join_group", with the argument as its group_id; the size is asserted
  // first so that index 0 exists.
  EXPECT_EQ(service.events[0], (analytics::AnalyticsEvent{"join_group", {{"group_id", "arena-3"}}}));
  // The service is a local of this test, so the global pointer to it is cleared before it goes out
  // of scope.
  analytics::AnalyticsService::SetCurrent(nullptr);
}

}  // namespace
