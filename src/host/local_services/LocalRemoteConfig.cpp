/*
 * Serves configuration values from three layers: defaults set by the game, values fetched from the
 * configured file or address, and the active values that readers see. A fetch passes through
 * Script, then Ask(), which either accepts the cache or requests the source, and Take(), which
 * parses and stores the answer. Fetched values stay invisible until FetchAndActivate() copies them
 * over the active ones. One Cache object holds both sets and is mirrored to a file, so they
 * survive a restart.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/reflection/JsonRecord.h"
#include "platform/storage/StorageSystem.h"
#include "platform/streams/Scheduler.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"

namespace tb {
namespace {

using namespace std::chrono_literals;
using Values = IRemoteConfig::Values;

constexpr auto kDefaultCacheAge = 12h;
constexpr auto kThrottleTime = 30min;
constexpr long kTooManyRequests = 429;
constexpr float kTimeout = 10;              // seconds
constexpr std::size_t kMaxBytes = 64 << 10; // it is parsed on the main thread

// Between a fetch and its activation the two sets differ, and both are saved. The source is kept
// with them so that values from one address are not served after the setting names another.
struct Cache {
    std::string source;
    std::optional<Time::WallTime> fetchTime;
    Values fetched;
    Values active;

    TB_FIELDS(source, fetchTime, fetched, active)
};

std::filesystem::path CacheFile() { return Application::Current().dataFolder / "remote-config.json"; }
const std::string& Source() { return Services::Settings().remoteConfigUrl; }

Cache ReadCache() {
    try {
        const auto text = StorageSystem::Instance().Files().Read(CacheFile());
        // Without any text the cache is parsed from an empty object. A cache from another source,
        // or one that cannot be parsed, is replaced by an empty one that carries the current
        // source.
        if (const Cache cache = JsonRecord::FromText<Cache>(text.value_or("{}")); cache.source == Source())
            return cache;
    } catch (const std::exception& error) {
        Log::Warning("The cached remote configuration is ignored: {}", error.what());
    }
    return {.source = Source()};
}

/// A JSON object; a value that is not a text is kept as its JSON.
Values ParseValues(std::string_view text) {
    const JsonRecord::Json object = JsonRecord::Parse(text);
    if (!object.is_object())
        throw std::runtime_error("The remote configuration is not a JSON object");
    // For example, {"speed": 3, "name": "a"} gives the texts 3 and a, the second without its
    // quotes.
    Values values;
    for (const auto& [key, value] : object.items())
        values[key] = value.is_string() ? value.get<std::string>() : JsonRecord::Print(value, false);
    return values;
}

class LocalRemoteConfig final : public IRemoteConfig {
public:
    Task<> SetDefaults(Values defaults) override {
        m_Defaults = std::move(defaults);
        const Task<> task;
        Scheduler::Instance().InNextFrame([task] { task.Complete(); });
        return task;
    }

    Task<> Fetch(std::chrono::seconds cacheAge) override {
        // Callers that arrive during a fetch share its task, and the cache age they pass is
        // ignored. Once it is over, the next call starts a new task, so holders of the old one
        // keep their result.
        if (m_Info.status == FetchInfo::Status::Pending)
            return m_Fetch;
        m_Info.status = FetchInfo::Status::Pending;
        m_Fetch = {};
        Script::Answer(ServiceStep::RemoteFetch,
                       [this, cacheAge](bool works) { works ? Ask(cacheAge) : FailFetch(Script::kFailure); });
        return m_Fetch;
    }

    Task<> FetchAndActivate() override {
        const Task<> task;
        Fetch(kDefaultCacheAge).Then([this, task](const Task<>& fetch) {
            if (!fetch.Succeeded())
                return task.Fail(fetch.Error());
            // Activation is a scripted step of its own. When it fails, the fetched values stay in
            // the cache and the active ones are unchanged.
            Script::Answer(ServiceStep::RemoteActivate, [this, task](bool works) {
                if (!works)
                    return task.Fail(Script::kFailure);
                // The exchange returns the previous active values, so the file is written only
                // when activation changed something.
                if (std::exchange(Cached().active, Cached().fetched) != Cached().fetched)
                    WriteCache();
                task.Complete();
            });
        });
        return task;
    }

    FetchInfo Info() const override { return m_Info; }

    std::vector<std::string> Keys() const override {
        // Active values are laid over a copy of the defaults, so a key present in both is listed
        // once.
        Values all = m_Defaults;
        for (const auto& [key, value] : Cached().active)
            all[key] = value;
        return all.Keys();
    }

    std::optional<std::string> Value(const std::string& key) const override {
        // An active value wins over a default; a key in neither layer gives nullopt.
        const std::string* value = Cached().active.Contains(key) ? Cached().active.Find(key) : m_Defaults.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    // The member is mutable because the const readers, Keys() and Value(), may be the first to
    // need the cache.
    Cache& Cached() const { return m_Cache ? *m_Cache : m_Cache.emplace(ReadCache()); }

    void WriteCache() const {
        try {
            // A failed write costs only persistence: the values in memory stay in use and the
            // fetch or activation still succeeds.
            ReplaceFile(StorageSystem::Instance().Files(), CacheFile(), JsonRecord::ToText(Cached()));
        } catch (const StorageError& error) {
            Log::Warning("The remote configuration was not cached: {}", error.what());
        }
    }

    // A fetch time in the future means that the clock was set back.
    bool IsFresh(std::chrono::seconds cacheAge) const {
        // With an age of 12 hours, values fetched at 08:00 are fresh until just before 20:00. An
        // age of zero is never fresh and so forces a request.
        const auto& fetched = Cached().fetchTime;
        return fetched && *fetched <= Time::WallClock() && *fetched > Time::WallClock() - cacheAge;
    }

    void Ask(std::chrono::seconds cacheAge) {
        // This comes before the check for internet access, so fresh values, or a setup with no
        // source, succeed offline too.
        if (Source().empty() || IsFresh(cacheAge))
            return CompleteFetch();
        if (Url::IsHttp(Source()) && !Services::IsInternetReachable())
            return FailFetch("The internet is not reachable");

        WebSystem& web = WebSystem::Instance();
        const WebRequest request{.url = Source(), .timeout = kTimeout, .maxBytes = kMaxBytes};
        // A file is read at once, so that a run which uses one repeats exactly.
        if (!Url::IsHttp(Source()))
            return Take(web.Transport()->Get(request));
        web.Get(request).Then([this](const Task<WebResponse>& answer) { Take(answer.Result()); });
    }

    void Take(const WebResponse& response) {
        if (!response.ok)
            return FailFetch(response.error, response.status == kTooManyRequests);
        try {
            // Parsing throws before the assignment, so a malformed answer leaves the earlier
            // values in place. The fetch time is set only afterwards, so a bad answer never counts
            // as fresh.
            Cached().fetched = ParseValues(response.body);
        } catch (const std::exception& error) {
            return FailFetch(error.what());
        }
        Cached().fetchTime = Time::WallClock();
        WriteCache();
        CompleteFetch();
    }

    void CompleteFetch() {
        // Replacing the whole record also clears an earlier failure. The status changes before the
        // task completes, so a continuation that calls Fetch() again is not handed the finished
        // task as if it were pending.
        m_Info = {.status = FetchInfo::Status::Success, .fetchTime = Cached().fetchTime.value_or(Time::WallClock())};
        m_Fetch.Complete();
    }

    void FailFetch(const std::string& error, bool throttled = false) {
        m_Info.status = FetchInfo::Status::Failure;
        // Only status 429 arrives here as throttled, and it alone sets a time until which the
        // throttle lasts. The earlier fetch time is left as it was.
        m_Info.failureReason = throttled ? FetchInfo::Reason::Throttled : FetchInfo::Reason::Error;
        if (throttled)
            m_Info.throttledUntil = Time::WallClock() + kThrottleTime;
        m_Fetch.Fail(error);
    }

    mutable std::optional<Cache> m_Cache; // read on first use
    Values m_Defaults;
    FetchInfo m_Info;
    Task<> m_Fetch;
};

} // namespace

std::shared_ptr<IRemoteConfig> MakeLocalRemoteConfig() { return std::make_shared<LocalRemoteConfig>(); }

} // namespace tb
