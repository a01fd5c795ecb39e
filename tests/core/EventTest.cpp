/*
 * Checks the order in which an event calls its handlers, and which of them it calls when handlers
 * or owners go away, even in the middle of a raise. Each case is a short script whose steps act on
 * one event and ten numbered owners. Handlers write to a shared log, and the test compares that
 * log with the expected text.
 */
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/async/Event.h"

namespace hollyfen {
namespace {

/// Plays a script of changes to one event and tells what each raise called.
///
/// `+Nm` adds method m (a, b, or k, which plays the script for during a call, once) of owner N, `+Nl` a lambda of
/// owner N; `-Nm` removes a method, `RN` all of owner N's handlers, `xN` ends owner N, `cI` cancels the I-th add, and
/// `!` raises the event.
class Script {
public:
    // Each method logs its owner's number and its own letter, so "2a" in the log means that owner
    // 2 had A called.
    struct Listener : Owner {
        Script* script = nullptr;
        int number = 0;
        void A() { script->Log(number, 'a'); }
        void B() { script->Log(number, 'b'); }
        void K() {
            script->Log(number, 'k');
            if (!script->_during.empty()) {
                // The script is taken out before it is played, so a later call of K, in this raise
                // or another, finds it empty and does not repeat it.
                script->Play(std::exchange(script->_during, {}));
            }
        }
    };

    Script() {
        for (int number = 0; number < static_cast<int>(_listeners.size()); ++number) {
            _listeners[number] = std::make_unique<Listener>();
            _listeners[number]->script = this;
            _listeners[number]->number = number;
        }
    }

    std::string Run(const std::string& script, const std::string& during) {
        _during = during;
        Play(script);
        return _log;
    }

private:
    void Log(int number, char method) { _log += std::to_string(number) + method + ' '; }

    // Any letter other than a and b means K.
    static void (Listener::* MethodNamed(char name))() {
        return name == 'a' ? &Listener::A : name == 'b' ? &Listener::B : &Listener::K;
    }

    void Play(const std::string& script) {
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            const char op = step[0];
            if (op == '!') {
                // The bar is written before the raise, so a raise that calls nobody still shows in
                // the log.
                _log += "| ";
                _event.Raise();
                continue;
            }
            // Owners are a single digit, which is why there are ten of them. For a cancel the same
            // digit is an index into the subscriptions.
            const int number = step[1] - '0';
            auto& listener = *_listeners.at(number);
            if (op == '+' && step[2] == 'l') {
                _subscriptions.push_back(_event.Add(listener, [this, number] { Log(number, 'l'); }));
            } else if (op == '+') {
                // A subscription is stored for every add, even one that the event ignores as a
                // repeat, so the index of a cancel counts all the adds of the script from 0.
                _subscriptions.push_back(_event.Add(listener, MethodNamed(step[2])));
            } else if (op == '-') {
                _event.Remove(listener, MethodNamed(step[2]));
            } else if (op == 'R') {
                _event.RemoveAll(listener);
            } else if (op == 'x') {
                // The listener object itself stays in the array, so later steps can still name an
                // owner that has ended.
                listener.EndLifetime();
            } else if (op == 'c') {
                _subscriptions.at(number).Cancel();
            }
        }
    }

    Event<> _event;
    std::array<std::unique_ptr<Listener>, 10> _listeners;
    std::vector<Subscription> _subscriptions;
    std::string _during;
    std::string _log;
};

TEST(EventTest, KeepsSlotOrderReusesTheSlotFreedLastAndAddsAMethodOnce) {
    struct Case {
        const char* name;
        const char* script;
        const char* during;
        const char* calls;
    };
    // In the case of the slot freed last, owners 1, 2 and 3 fill slots 0, 1 and 2. Slot 0 is
    // freed, then slot 2, so owner 4 gets slot 2 and owner 5 slot 0. Owner 6 finds none free and
    // goes to the end, which gives "5a 2a 4a 6a".
    const Case cases[] = {
        {"calls in the order added", "+1a +2a +3b !", "", "| 1a 2a 3b "},
        {"the same method of the same owner once", "+1a +2a +1a +1b +2a !", "", "| 1a 2a 1b "},
        {"the same method of another owner again", "+1a +2a +3a !", "", "| 1a 2a 3a "},
        {"every lambda, even of one owner", "+1l +1l +1a +1a !", "", "| 1l 1l 1a "},
        {"a removed method may be added again, in its old slot", "+1a +2a -1a +1a !", "", "| 1a 2a "},
        {"the slot freed last first", "+1a +2a +3a -1a -3a +4a ! +5a ! +6a !", "", "| 2a 4a | 5a 2a 4a | 5a 2a 4a 6a "},
        {"an ended owner's slot, at the next add", "+1a +2a +3a x1 +4a !", "", "| 4a 2a 3a "},
        {"ended owners' slots, freed in slot order", "+1a +2a +3a x1 x3 +4a ! +5a !", "", "| 2a 4a | 5a 2a 4a "},
        {"an ended owner is not called and its method may not be added", "+1a x1 +1a ! +2a !", "", "| | 2a "},
        {"the slot of a method added for an ended owner, at the next add", "+1a x1 +1a +2a ! +3a x4 +5a !", "",
         "| 2a | 2a 3a 5a "},
        {"the slot of a cancelled lambda", "+1l +2a c0 +3a ! c0 +4a !", "", "| 3a 2a | 3a 2a 4a "},
        {"all of an owner's handlers at once", "+1a +2a +1b +1l R1 +3a +4a ! +5a !", "", "| 2a 4a 3a | 5a 2a 4a 3a "},
        {"many methods, some of them ended", "+1a +1b +2a +2b +3a +3b -2a x3 +2a +3a +4a +1a !", "",
         "| 1a 1b 2b 4a 2a "},
        {"a handler removed during a call is still called in it", "+1k +2a +3a ! !", "-2a", "| 1k 2a 3a | 1k 3a "},
        {"a handler whose owner ends during a call is not", "+1k +2a +3a ! !", "x2", "| 1k 3a | 1k 3a "},
        {"a handler added during a call waits for the next", "+1k +2a ! !", "+3a", "| 1k 2a | 1k 2a 3a "},
        {"slots freed during a call are reused by an add in it", "+1k +2a +3a ! !", "-2a x3 +4a", "| 1k 2a | 1k 4a "},
        {"an owner that ends itself during a call", "+1k +1a +2a ! ! +3a !", "x1", "| 1k 2a | 2a | 3a 2a "},
    };
    for (const auto& [name, script, during, calls] : cases) {
        // A fresh script for each case, so that no slots, ended owners or log entries carry over.
        Script play;
        EXPECT_EQ(play.Run(script, during), calls) << name;
    }
}

}  // namespace
}  // namespace hollyfen
