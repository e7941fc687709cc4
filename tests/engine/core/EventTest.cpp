/*
 * Checks what handlers may do while their event is being raised: subscribe, unsubscribe, raise
 * again, throw, or destroy the event. Handlers append to one string, whose order shows who ran and
 * when.
 */
#include <stdexcept>

#include "engine/core/Event.h"
#include "support/StrictTest.h"

namespace Engine {
namespace {

class Events : public Testing::StrictTest {
protected:
    Event<>::Handler Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
};

TEST_F(Events, HandlersMayChangeTheListWhileItIsRaised) {
    Event<> event;
    Subscription first, dropped, newcomer;
    // The first handler goes on after dropping itself, the second is dropped before its turn, and
    // the newcomer waits for the next raise.
    first = event.Subscribe([&] {
        first.Reset();
        dropped.Reset();
        newcomer = event.Subscribe(Note('n'));
        heard += 'a';
    });
    dropped = event.Subscribe(Note('b'));
    const Subscription last = event.Subscribe(Note('c'));

    event.Raise();
    EXPECT_EQ(heard, "ac");
    event.Raise();
    EXPECT_EQ(heard, "accn");
}

TEST_F(Events, AHandlerMayRaiseAgain) {
    Event<int> event;
    // This handler runs before the one that notes, so the innermost raise is noted first: 2, 1, 0.
    const Subscription again = event.Subscribe([&](int depth) {
        if (depth < 2) event.Raise(depth + 1);
    });
    const Subscription note = event.Subscribe([&](int depth) { heard += std::to_string(depth); });
    event.Raise(0);
    EXPECT_EQ(heard, "210");
}

TEST_F(Events, AHandlerMayDestroyTheOwnerOfTheEventAndOfItself) {
    struct Dialog : Tracked {
        Event<> closed;
    };
    auto dialog = std::make_unique<Dialog>();
    // The text is too long to sit inside the string object in the usual libraries, so reading it
    // after the reset needs the handler's captures to be still alive.
    dialog->closed.Subscribe(*dialog, [&, text = std::string(40, 'x')] {
        dialog.reset();
        heard += text.back();
    });
    const Subscription later = dialog->closed.Subscribe(Note('b'));

    dialog->closed.Raise();
    EXPECT_EQ(heard, "x");
    EXPECT_FALSE(later.IsAttached());
}

TEST_F(Events, AFailingHandlerEndsOnlyItself) {
    ExpectLog("jammed");
    Event<> event;
    const Subscription failing = event.Subscribe([] { throw std::runtime_error("jammed"); });
    const Subscription next = event.Subscribe(Note('b'));
    event.Raise();
    EXPECT_EQ(heard, "b");
}

TEST_F(Events, HandlersAndLateCallbacksEndWithTheirOwner) {
    Event<> event;
    auto owner = std::make_unique<Tracked>();
    event.Subscribe(*owner, Note('e'));
    // Outlives its owner and then does nothing when called.
    const auto late = WhileAlive(*owner, Note('l'));
    event.Raise();
    late();

    owner.reset();
    event.Raise();
    late();
    EXPECT_EQ(heard, "el");
    EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace Engine
