/*
 * Runs callbacks later from routines on one object that is kept across scenes, so a pending answer
 * survives a scene change. AfterSeconds is Later with a clock test as its condition.
 */
#include "services/deferred.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace {

/// The kept object on which the services' answers wait.
class ServiceHost : public Component {
 public:
  // Made on first use, and made anew if the reference has become empty.
  static ServiceHost& Get() {
    if (!s_host) {
      Object& object = Object::Create("services");
      Scene::KeepAcrossScenes(object);
      s_host = &object.Add<ServiceHost>();
    }
    return *s_host;
  }

  void Queue(std::function<void()> callback, std::function<bool()> ready) {
    Run(IWait(std::move(callback), std::move(ready)));
  }

 private:
  static Routine IWait(std::function<void()> callback, std::function<bool()> ready) {
    // At least one frame passes even when the condition already holds, so a callback never runs
    // inside the call that queued it.
    co_await NextFrame();
    if (ready) co_await Until(std::move(ready));
    callback();
  }

  static inline Ref<ServiceHost> s_host;
};

}  // namespace

void Deferred::Later(std::function<void()> callback, std::function<bool()> ready) {
  ServiceHost::Get().Queue(std::move(callback), std::move(ready));
}

void Deferred::AfterSeconds(double realSeconds, std::function<void()> callback) {
  // The deadline is fixed at the call; zero seconds still waits for the next frame.
  const double due = Clock::RealNow() + realSeconds;
  Later(std::move(callback), [due] { return Clock::RealNow() >= due; });
}
