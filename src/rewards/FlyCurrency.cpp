#include "rewards/FlyCurrency.h"

#include <algorithm>
#include <string>

#include "audio/SoundResolver.h"
#include "match/App.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"

using namespace engine;

void FlyCurrency::Fly(RectTransform* start, RectTransform* end, int count, bool credit) {
  // Coins held back for this flight are airborne already.
  const int held = credit ? 0 : TakeHeld(count);
  if (count == 0) {
    Object::Destroy(&gameObject());
    return;
  }
  if (!start || !end) {
    // Nothing to fly between; the reward is still the player's.
    Debug::LogWarning("FlyCurrency: no start or end to fly between; the reward is credited at once");
    if (credit) Credit(count);
    // Nothing will land, so the held part leaves the airborne total here; otherwise the counter
    // would stay short by it.
    Airborne() -= held;
    Object::Destroy(&gameObject());
    return;
  }
  if (Image* img = start->gameObject().GetComponent<Image>()) picture_ = img->sprite;
  startSize_ = start->rect().size();
  const Vector3 from = start->position();
  const Vector3 to = end->position();
  const Vector2 endSize = end->rect().size();
  if (credit) Credit(count);
  holding_ += count;
  // Only the part not yet airborne is added. With 250 coins held back, TakeHeld gives 250 and this
  // adds 0; with none held it adds 250. Either way Land later subtracts the full 250.
  Airborne() += count - held;
  StartCoroutine(Flight(from, to, endSize));
}

// Positions and size come by value because the coroutine runs on after the screen that owns both
// rectangles may have closed.
Routine FlyCurrency::Flight(Vector3 from, Vector3 to, Vector2 endSize) {
  for (int i = 0; i < kCopies; ++i) {
    GameObject& copy = gameObject().scene()->CreateObject("Copy " + std::to_string(i), &transform());
    RectTransform& t = copy.transform();
    t.sizeDelta = startSize_;
    t.SetPosition(from);
    Image& img = copy.AddComponent<Image>();
    img.sprite = picture_;
    img.preserveAspect = true;
    img.raycastTarget = false;
    DOMove(t, to, kFlightTime).SetEase(Ease::InQuad);
    DOSizeDelta(t, endSize, kFlightTime);
    if (i + 1 < kCopies) co_await WaitForSeconds(kCopyInterval);
  }
  // Four gaps of 0.1 s have passed by now, so 0.1 s more brings the first copy to its 0.5 s
  // arrival. The last one, started at 0.4 s, is still flying during the landing frames.
  co_await WaitForSeconds(kFlightTime - (kCopies - 1) * kCopyInterval);
  OnGain();
  for (int f = 0; f < kLandingFrames; ++f) co_await WaitForEndOfFrame();
  Land();
}

void FlyCurrency::Land() {
  Airborne() -= holding_;
  // Cleared so that the OnDestroy which follows does not subtract the same share twice.
  holding_ = 0;
  Object::Destroy(&gameObject());
}

void FlyCurrency::OnDestroy() {
  Airborne() -= holding_;
  holding_ = 0;
}

void FlyCoins::Credit(int count) {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  m->UpdatePlayerCoins(count);
}

void FlyCoins::HoldBack(int count) {
  if (count <= 0) return;
  held_ += count;
  airborne_ += count;
}

// The clamp makes a late release harmless: once a flight has taken all the held coins, held_ is 0
// and nothing is subtracted.
void FlyCoins::ReleaseHeld(int count) {
  const int taken = std::clamp(count, 0, held_);
  held_ -= taken;
  airborne_ -= taken;
}

// Leaves airborne_ alone, since the flight that takes these coins subtracts them when it lands.
int FlyCoins::TakeHeld(int count) {
  const int taken = std::clamp(count, 0, held_);
  held_ -= taken;
  return taken;
}

void FlyCoins::OnGain() { SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::CoinsAdd, 0); }

void FlyHearts::Credit(int count) {
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UpdatePlayerHearts(count);
}

namespace FlyingCurrency {

namespace {

// Above every screen, the result screen and the mega gift included.
constexpr int kSortingOrder = 500;

template <class T>
GameObject& Build(Scene& scene, RectTransform* parent, const char* name) {
  GameObject& obj = scene.CreateObject(name, parent);
  obj.transform().StretchToParent();
  Canvas& canvas = obj.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas.overrideSorting = true;
  obj.AddComponent<T>();
  return obj;
}

template <class T>
T& New(Template& slot, GameObject& (*builder)(Scene&, RectTransform*)) {
  if (!slot) slot = Template(builder);
  GameObject& obj = slot.Instantiate(SceneManager::PersistentScene(), nullptr);
  return *obj.GetComponent<T>();
}

}  // namespace

GameObject& BuildCoins(Scene& scene, RectTransform* parent) { return Build<FlyCoins>(scene, parent, "Flying coins"); }
GameObject& BuildHearts(Scene& scene, RectTransform* parent) { return Build<FlyHearts>(scene, parent, "Flying hearts"); }

FlyCoins& NewCoins() { return New<FlyCoins>(App::Instance()->flyingCoinsTemplate, &BuildCoins); }
FlyHearts& NewHearts() { return New<FlyHearts>(App::Instance()->flyingHeartsTemplate, &BuildHearts); }

}  // namespace FlyingCurrency
