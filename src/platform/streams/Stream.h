#pragma once

#include "platform/streams/Scheduler.h"
#include "platform/streams/Task.h"

namespace tb {

/// One link of a subscribed chain. Its source owns it; closing it closes all that feed it.
class StreamLink {
public:
    bool IsOpen() const { return m_Open; }
    void FedBy(std::weak_ptr<StreamLink> feeder) { m_Feeders.push_back(std::move(feeder)); }
    void Close() {
        m_Open = false;
        for (const auto& feeder : std::exchange(m_Feeders, {})) {
            if (const auto link = feeder.lock())
                link->Close();
        }
    }

private:
    bool m_Open = true;
    std::vector<std::weak_ptr<StreamLink>> m_Feeders;
};

/// Dropping it leaves the subscription running.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<StreamLink> link) : m_Link(std::move(link)) {}

    void Dispose() const {
        if (const auto link = m_Link.lock())
            link->Close();
    }

private:
    std::weak_ptr<StreamLink> m_Link;
};

/// Where a stream's source puts its values. Nothing passes after an error or the end.
template <class T> struct Sink : StreamLink {
    std::function<void(const T&)> onNext;
    std::function<void(const std::string&)> onError;
    std::function<void()> onDone;

    void Next(const T& value) {
        if (IsOpen() && onNext)
            onNext(value);
    }
    void Fail(const std::string& error) {
        if (CloseOnce() && onError)
            onError(error);
    }
    void Done() {
        if (CloseOnce() && onDone)
            onDone();
    }

private:
    bool CloseOnce() {
        const bool wasOpen = IsOpen();
        Close();
        return wasOpen;
    }
};

template <class T> using SinkPtr = std::shared_ptr<Sink<T>>;

/// Values over time, ended by an error or by being done. Each subscriber runs the source afresh. Main thread only.
template <class T> class Stream {
public:
    using Value = T;
    using Source = std::function<void(const SinkPtr<T>&)>;

    explicit Stream(Source source) : m_Source(std::move(source)) {}

    static Stream Empty() {
        return Stream([](const SinkPtr<T>& sink) { sink->Done(); });
    }
    static Stream Return(T value) {
        return Stream([value](const SinkPtr<T>& sink) {
            sink->Next(value);
            sink->Done();
        });
    }
    static Stream Throw(std::string error) {
        return Stream([error](const SinkPtr<T>& sink) { sink->Fail(error); });
    }
    static Stream From(Task<T> task) {
        return Stream([task](const SinkPtr<T>& sink) {
            task.Then([sink](const Task<T>& ended) {
                if (!ended.Succeeded())
                    return sink->Fail(ended.Error());
                sink->Next(ended.Result());
                sink->Done();
            });
        });
    }

    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void(const std::string&)> onError = {},
                           std::function<void()> onDone = {}) const {
        const auto sink = std::make_shared<Sink<T>>();
        sink->onNext = std::move(onNext);
        sink->onError = std::move(onError);
        sink->onDone = std::move(onDone);
        m_Source(sink);
        return Subscription(sink);
    }

    template <class Map, class U = std::invoke_result_t<Map, const T&>> Stream<U> Select(Map map) const {
        return Through<U>([map](const SinkPtr<U>& out, const T& value) { out->Next(map(value)); });
    }

    Stream Where(std::function<bool(const T&)> keep) const {
        return Through<T>([keep](const SinkPtr<T>& out, const T& value) {
            if (keep(value))
                out->Next(value);
        });
    }

    /// Passes a value only when it differs from the one before.
    Stream DistinctUntilChanged() const {
        return Through<T>([last = std::optional<T>()](const SinkPtr<T>& out, const T& value) mutable {
            if (std::exchange(last, value) != value)
                out->Next(value);
        });
    }

    /// The first value, and then the end.
    Stream First() const {
        return Through<T>([](const SinkPtr<T>& out, const T& value) {
            out->Next(value);
            out->Done();
        });
    }

    /// Goes on with the stream that `next` makes of the first value.
    template <class Next, class U = typename std::invoke_result_t<Next, const T&>::Value>
    Stream<U> ContinueWith(Next next) const {
        return Stream<U>([first = First(), next](const SinkPtr<U>& out) {
            const auto continued = std::make_shared<bool>(false);
            const auto onValue = [out, next, continued](const T& value) {
                *continued = true;
                next(value).Feed(out, [out](const U& inner) { out->Next(inner); });
            };
            first.Feed(out, onValue, [out, continued] {
                if (!*continued)
                    out->Done();
            });
        });
    }

    /// Fails unless the stream has ended this long after the subscription.
    Stream Timeout(float seconds, TimeBase clock) const {
        return Stream([self = *this, seconds, clock](const SinkPtr<T>& out) {
            Scheduler::Instance().After(seconds, clock, [out] { out->Fail("The operation has timed out."); });
            self.Feed(out, [out](const T& value) { out->Next(value); });
        });
    }

    /// The latest value of each frame, at the start of the next.
    Stream ThrottleFrame() const {
        return Stream([self = *this](const SinkPtr<T>& out) {
            self.Feed(out, [out, latest = std::make_shared<std::optional<T>>()](const T& value) {
                if (!std::exchange(*latest, value))
                    Scheduler::Instance().InNextFrame([out, latest] { out->Next(*std::exchange(*latest, {})); });
            });
        });
    }

private:
    template <class> friend class Stream;

    // Each subscription gets a copy of `step`, so a step may keep state.
    template <class U, class Step> Stream<U> Through(Step step) const {
        return Stream<U>([self = *this, step](const SinkPtr<U>& out) {
            self.Feed(out, [out, own = step](const T& value) mutable { own(out, value); });
        });
    }

    template <class U>
    void Feed(const SinkPtr<U>& out, std::function<void(const T&)> onNext, std::function<void()> onDone = {}) const {
        const auto sink = std::make_shared<Sink<T>>();
        sink->onNext = std::move(onNext);
        sink->onError = [out](const std::string& error) { out->Fail(error); };
        sink->onDone = onDone ? std::move(onDone) : [out] { out->Done(); };
        out->FedBy(sink);
        m_Source(sink);
    }

    Source m_Source;
};

/// Ticks for ever; the first tick comes one period after the subscription.
Stream<Unit> Interval(float seconds, TimeBase clock);

} // namespace tb
