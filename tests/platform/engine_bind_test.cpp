// Callbacks bound to their owner: they run while it lives and never after.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class Counter : public Component {
 public:
  int calls = 0;
  int last = 0;
  void Hit() { ++calls; }
  void Take(int n) {
    ++calls;
    last = n;
  }
  int Twice(int n) { return 2 * n; }
};

class BindTest : public testing_support::EngineTest {};

TEST_F(BindTest, ACallbackBoundToADestroyedOwnerIsNotCalled) {
  Scene& scene = SceneManager::PersistentScene();
  GameObject& obj = scene.CreateObject("Owner");
  Counter& c = obj.AddComponent<Counter>();

  Event<int> withArgument;
  withArgument.Subscribe(c, &Counter::Take);
  withArgument.Subscribe(c, &Counter::Hit);  // takes nothing: the argument is dropped
  std::function<void()> bound = Bind(c, &Counter::Hit);
  std::function<int(int)> computed = Bind(&c, &Counter::Twice);
  std::function<void(int)> onOwner = Bind(c, [](Counter& self, int n) { self.last = n + 100; });

  withArgument.Invoke(5);
  bound();
  EXPECT_EQ(c.calls, 3);
  EXPECT_EQ(c.last, 5);
  EXPECT_EQ(computed(21), 42);
  onOwner(1);
  EXPECT_EQ(c.last, 101);

  Object::Destroy(&obj);
  Frames(1);
  // The component's memory is gone; none of these may touch it.
  withArgument.Invoke(6);
  bound();
  onOwner(2);
  EXPECT_EQ(computed(21), 0);
  EXPECT_TRUE(withArgument.Empty());
}

}  // namespace
