/*
 * Checks that events call their handlers in the order they subscribed and remove them by object
 * and method together, and that Random repeats its sequence from a seed and keeps within its
 * ranges. The event tests observe calls through state the handlers write, a shared list or a
 * running total. The random test seeds the generator itself, so its later draws follow from that
 * seed too.
 */
#include "engine/core/Event.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

struct Listener {
    Event<> *event = nullptr;
    std::vector<int> *calls = nullptr;
    int id = 0;
    bool removeSelf = false;
    // Records the call before removing itself, so the raise in which it unsubscribes still shows
    // its id.
    void Handle() {
        calls->push_back(id);
        if (removeSelf) event->Unsubscribe(this, &Listener::Handle);
    }
    // The added 100 tells the two methods apart in the list: 102 is this method on the listener
    // with id 2.
    void Other() { calls->push_back(100 + id); }
};

} // namespace

TEST(Event, HandlersAreRemovedByIdentityEvenFromInsideTheirOwnCall) {
    Event<> event;
    std::vector<int> calls;
    Listener a{&event, &calls, 1, true};
    Listener b{&event, &calls, 2, false};
    EXPECT_FALSE(event.HasSubscribers());
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&b, &Listener::Handle);
    event.Subscribe(&b, &Listener::Other);
    // The first handler unsubscribes while the event is still going through its handlers, and the
    // two after it must neither be skipped nor called twice.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2, 102})) << "a removed itself during the first raise";
    event.Unsubscribe(&b, &Listener::Other);
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2})) << "same object, other method stays";
    event.Unsubscribe(&b, &Listener::Handle);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, ArgumentsReachEveryHandler) {
    Event<int> event;
    struct Sum {
        int total = 0;
        void Add(int v) { total += v; }
    } x, y;
    event.Subscribe(&x, &Sum::Add);
    event.Subscribe(&y, &Sum::Add);
    event.Raise(5);
    EXPECT_EQ(x.total + y.total, 10);
}

TEST(Random, SeedReplaysAndRangesHoldTheirBounds) {
    Random::Seed(1234);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0.0f, 1.0f));
    Random::Seed(1234);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first[static_cast<std::size_t>(i)], Random::Range(0.0f, 1.0f));

    bool sawLow = false;
    bool sawHigh = false;
    // With only 3, 4 and 5 possible, 10000 draws make missing either end practically impossible.
    for (int i = 0; i < 10000; ++i) {
        const int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "integer upper bound is exclusive";
        sawLow |= v == 3;
        sawHigh |= v == 5;
        const float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const glm::vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(4, 4), 4) << "empty range answers its minimum";
}
