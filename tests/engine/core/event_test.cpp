/*
 * Checks how an event treats duplicate subscriptions, an owner that dies, and a handler that edits
 * the list while a raise is running.
 */
#include "support/harness.h"

namespace {

struct Listener : Tracked {
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST(Event, KeepsDuplicatesAndDropsSubscriptionsWithTheirOwner) {
  Event<int> event;
  auto listener = std::make_unique<Listener>();
  for (int i = 0; i < 3; ++i) event.Subscribe(listener.get(), &Listener::Add);
  // Removes one of the three duplicates, so a raise of 5 adds up to 10.
  event.Unsubscribe(listener.get(), &Listener::Add);
  event.Raise(5);
  EXPECT_EQ(listener->total, 10);

  listener.reset();
  event.Raise(5);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, RaisesOverASnapshotAndMayNest) {
  Event<int> event;
  Listener first;
  Listener second;
  Listener late;
  event.Subscribe(&first, [&](int amount) {
    // Ends the recursion: the nested raise of 10 comes back here too. It reaches late but not
    // second, which still gets the outer 1 from the snapshot.
    if (amount != 1) return;
    event.Unsubscribe(&second);
    event.Subscribe(&late, &Listener::Add);
    event.Raise(10);
  });
  event.Subscribe(&second, &Listener::Add);
  event.Raise(1);
  EXPECT_EQ(second.total, 1);
  EXPECT_EQ(late.total, 10);
}

}  // namespace
