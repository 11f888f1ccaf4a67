/*
 * Turns values fed by hand into streams. A subject and its copies hold one shared state with the
 * sinks and the history to replay; subscribing runs the base stream's source, which hands the new
 * sink to that state. A reactive property wraps a subject that replays one value, so a new
 * subscriber hears the present value first.
 */
#pragma once

#include "platform/streams/Stream.h"

#include <cstdint>
#include <deque>

namespace tb {

/// How many earlier values a new subscriber hears first.
enum class Replay : std::size_t { None = 0, Last = 1, All = SIZE_MAX };

/// A stream that its owner feeds by hand. Copies share their subscribers.
template <class T> class Subject : public Stream<T> {
public:
    explicit Subject(Replay replay = Replay::None) : Subject(std::make_shared<State>(replay)) {}

    void OnNext(const T& value) const {
        if (m_State->completed)
            return;
        m_State->history.push_back(value);
        // With `None` the new value goes straight out again, with `Last` it pushes out the one
        // before, and `All` sets no limit in practice.
        if (m_State->history.size() > std::size_t(m_State->replay))
            m_State->history.pop_front();
        std::erase_if(m_State->sinks, [](const SinkPtr<T>& sink) { return !sink->IsOpen(); });
        // Over a copy, because a handler may subscribe and so add to the list.
        for (const SinkPtr<T>& sink : std::vector(m_State->sinks))
            sink->Next(value);
    }

    void OnCompleted() const {
        // Marked first, so whoever subscribes from within a done handler gets the history and the
        // end at once.
        m_State->completed = true;
        for (const SinkPtr<T>& sink : std::exchange(m_State->sinks, {}))
            sink->Done();
    }

private:
    struct State {
        Replay replay;
        bool completed = false;
        std::deque<T> history = {};
        std::vector<SinkPtr<T>> sinks = {};

        void Add(const SinkPtr<T>& sink) {
            for (const T& value : std::deque(history))
                sink->Next(value);
            if (completed)
                sink->Done();
            else
                sinks.push_back(sink);
        }
    };

    explicit Subject(std::shared_ptr<State> state)
        : Stream<T>([state](const SinkPtr<T>& sink) { state->Add(sink); }), m_State(state) {}

    std::shared_ptr<State> m_State;
};

/// A value whose subscribers hear it at once, and again at each change.
template <class T> class ReactiveProperty {
public:
    explicit ReactiveProperty(T value = {}) : m_Value(value) { m_Changes.OnNext(m_Value); }

    const T& Value() const { return m_Value; }
    void SetValue(const T& value) {
        // The new value is stored before the signal, so handlers that read `Value` see it.
        if (std::exchange(m_Value, value) != value)
            m_Changes.OnNext(value);
    }
    const Stream<T>& Changes() const { return m_Changes; }

private:
    T m_Value;
    Subject<T> m_Changes{Replay::Last};
};

} // namespace tb
