/*
 * Fires events through an EventGate and reads the order of calls from a string in which every
 * callback leaves its letter. Listeners hear an event before the handler does, and their answers
 * decide whether it gets that far. Callbacks belong to a Scope and go when it is reset.
 */
#include "umbo/events.hpp"

#include <gtest/gtest.h>

namespace tilepop::umbo {
namespace {

struct Knock {};

struct Gate : testing::Test {
    EventGate gate;
    Scope owner;
    std::string heard;

    auto note(char mark, EventGate::Answer answer = std::nullopt) {
        return [this, mark, answer](Knock) {
            heard += mark;
            return answer;
        };
    }
};

// A listener without an answer lets the event pass, false takes it and ends the listening, true
// takes it and stays. So the first event gives w1, the second reaches the handler as wh, and the
// last two give wt each.
TEST_F(Gate, AListenerWatchesTakesOnceOrTakesForGood) {
    gate.listen<Knock>(owner, note('w'));
    gate.listen<Knock>(owner, note('1', false));
    gate.handle<Knock>(owner, note('h', false));
    EXPECT_EQ(gate.fireup(Knock{}), true);
    EXPECT_EQ(gate.fireup(Knock{}), false);
    gate.listen<Knock>(owner, note('t', true));
    gate.fireup(Knock{});
    gate.fireup(Knock{});
    EXPECT_EQ(heard, "w1whwtwt");
}

TEST_F(Gate, WhatIsNotHandledGoesUp) {
    EventGate parent;
    Scope page;
    gate.gateup(parent);
    parent.handle<Knock>("door", owner, note('p'));
    gate.listen<Knock>("door", page, note('w'));
    gate.handle<Knock>("door", page, note('h'));

    // The handler belongs to page, so removing it in the name of owner changes nothing and h is
    // still heard.
    gate.unhandle<Knock>("door", &owner);
    gate.fireup("door", Knock{});
    page.reset();
    // With page gone, the gate has nothing left for the event, and it climbs to the parent's door
    // handler.
    gate.fireupAll(Knock{});
    EXPECT_EQ(gate.fireup("window", Knock{}), std::nullopt);
    EXPECT_EQ(heard, "whp");
}

TEST_F(Gate, AListenerThatLeavesSkipsNobody) {
    Scope first;
    gate.listen<Knock>(first, [&](Knock) {
        gate.unlisten<Knock>(first);
        heard += 'a';
    });
    gate.listen<Knock>(owner, note('b'));
    // The first listener removes itself during this round, yet b must still be called in it: ab,
    // then b alone.
    gate.fireup(Knock{});
    gate.fireup(Knock{});
    EXPECT_EQ(heard, "abb");
}

TEST(GateMembers, AreThoseWhoseOwnersLive) {
    EventGate gate;
    Scope owner;
    gate.listen<int>(owner, [](int number) { return number > 0; });
    gate.handle<int>(owner, [](int) { return true; });
    EXPECT_EQ(gate.listeners<int>().at(0)(-1), false);
    EXPECT_EQ(gate.handler<int>()(0), true);

    owner.reset();
    EXPECT_TRUE(gate.listeners<int>().empty());
    EXPECT_FALSE(gate.handler<int>());
}

}  // namespace
}  // namespace tilepop::umbo
