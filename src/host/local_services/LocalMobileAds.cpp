/*
 * Plays the part of a mobile ads SDK. A load asks Script whether it fills, then hands over an ad
 * or reports a failure. Full-screen ads are presented through the shared AdStage, and banners go
 * straight to the service screens. The ad objects hold themselves in their callbacks through
 * shared_from_this, so the game may drop its handle while a notice is still due.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/core/Application.h"
#include "platform/scene/Object.h"
#include "platform/streams/Scheduler.h"

namespace tb {
namespace {

constexpr const char* kNoFill = "No fill";

AdValue MadeUpPayment() { return {2500, "USD"}; }

class LocalFullScreenAd final : public IFullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(AdKind kind, AdStage& stage) : m_Kind(kind), m_Stage(stage) {}

    bool CanShow() const override { return !m_Used; }
    std::string Response() const override { return "Placeholder"; }

    void Show(std::function<void(const AdReward&)> onReward) override {
        // An ad is good for one showing, whether or not the stage accepts it. A second call raises
        // nothing.
        if (std::exchange(m_Used, true))
            return;
        const auto self = shared_from_this();
        const auto shown = [self] {
            self->onPresented.Raise();
            self->onImpressionRecorded.Raise();
            self->onPaid.Raise(MadeUpPayment());
        };
        // This runs only for the rewarded kinds, since AdStage counts down for no others; an app
        // open ad never gets here.
        const auto rewarded = [onReward] {
            if (onReward)
                onReward({"reward", 1});
        };
        m_Stage.Present(m_Kind, {.onShown = shown,
                                 .onFailed = [self] { self->onFailedToPresent.Raise(); },
                                 .onReward = rewarded,
                                 .onClosed = [self] { self->onClosed.Raise(); }});
    }

private:
    AdKind m_Kind;
    AdStage& m_Stage;
    bool m_Used = false;
};

class LocalBannerView final : public IBannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    explicit LocalBannerView(IServiceScreens& screens) : m_Screens(screens) {}

    void Load(const AdRequest&) override {
        if (!std::exchange(m_Loading, true))
            Script::AnswerLoad(kKind, [self = shared_from_this()](bool filled) { self->TakeAnswer(filled); });
    }

    void Show() override {
        m_Wanted = true;
        Refresh();
    }

    void Hide() override {
        m_Wanted = false;
        Refresh();
    }

    void Destroy() override {
        // Hide comes first because Refresh does nothing once m_Destroyed is set, and the banner
        // would stay up.
        Hide();
        m_Destroyed = true;
    }

private:
    static constexpr AdKind kKind = AdKind::CollapsibleBanner;

    // An answer for a destroyed view is dropped without a signal. A failed reload keeps the ad
    // that was loaded before.
    void TakeAnswer(bool filled) {
        m_Loading = false;
        if (m_Destroyed)
            return;
        if (!filled)
            return onLoadFailed.Raise();
        // A fill makes one payment due, which goes out after the first Refresh that shows the
        // banner.
        m_Loaded = m_Unpaid = true;
        onLoaded.Raise();
        // Comes after onLoaded, so that a handler which hides or destroys the view is heeded.
        Refresh();
    }

    void Refresh() {
        if (m_Destroyed)
            return;
        if (!m_Wanted || !m_Loaded)
            return m_Screens.HideBanner(kKind);
        m_Screens.ShowBanner(kKind, 0, {});
        if (std::exchange(m_Unpaid, false))
            Scheduler::Instance().InNextFrame([self = shared_from_this()] { self->onPaid.Raise(MadeUpPayment()); });
    }

    IServiceScreens& m_Screens;
    // Starts true, so a loaded banner appears without a call to Show.
    bool m_Wanted = true;
    bool m_Loading = false;
    bool m_Loaded = false;
    bool m_Unpaid = false;
    bool m_Destroyed = false;
};

class LocalNativeAd final : public INativeAd, public std::enable_shared_from_this<LocalNativeAd> {
public:
    explicit LocalNativeAd(NativeAdContent content) : m_Content(std::move(content)) {}

    const NativeAdContent& Content() const override { return m_Content; }

    // It pays if its headline is in view by the next frame.
    void Register(Role role, Ref<Object> object) override {
        if (role != Role::Headline)
            return;
        // The object is tested a frame later, as it may be destroyed or switched off by then.
        // Registering the headline again can pay again.
        Scheduler::Instance().InNextFrame([self = shared_from_this(), object] {
            if (object && object->ActiveInHierarchy())
                self->onPaid.Raise(MadeUpPayment());
        });
    }

private:
    NativeAdContent m_Content;
};

class LocalMobileAds final : public IMobileAds, public Referable {
public:
    explicit LocalMobileAds(std::shared_ptr<AdStage> stage) : m_Stage(std::move(stage)) {
        Application::Current().onForegroundChanged.Connect(this, [this](bool foreground) {
            Scheduler::Instance().InNextFrame([this, foreground] {
                onAppStateChanged.Raise(foreground ? AppState::Foreground : AppState::Background);
            });
        });
    }

    Task<MobileAdsStatus> Initialize() override {
        const Task<MobileAdsStatus> task;
        // A start that fails completes the task too, so the caller has to read the status; a load
        // that fails makes its task fail.
        Script::Answer(ServiceStep::MobileAdsStart,
                       [task](bool works) { task.Complete({works, works ? "Placeholder ads" : Script::kFailure}); });
        return task;
    }

    FullScreenLoad LoadAppOpenAd(const std::string&, AdOrientation) override { return Load(AdKind::AppOpen); }
    FullScreenLoad LoadRewardedInterstitial(const std::string&) override { return Load(AdKind::RewardedInterstitial); }

    Task<std::shared_ptr<INativeAd>> LoadNativeAd(const std::string&) override {
        const Task<std::shared_ptr<INativeAd>> task;
        Script::AnswerLoad(AdKind::Native, [this, task](bool filled) {
            filled ? task.Complete(std::make_shared<LocalNativeAd>(m_Stage->Screens().NativeAd())) : task.Fail(kNoFill);
        });
        return task;
    }

    std::shared_ptr<IBannerView> CreateBanner(const std::string&) override {
        return std::make_shared<LocalBannerView>(m_Stage->Screens());
    }

private:
    FullScreenLoad Load(AdKind kind) {
        // While a load of one kind is out, a second call gets the same task, whatever unit it
        // names.
        if (const FullScreenLoad* inFlight = m_InFlight.Find(kind))
            return *inFlight;
        const FullScreenLoad task = m_InFlight[kind];
        Script::AnswerLoad(kind, [this, kind, task](bool filled) {
            // Removed before the task is settled, so that waiting code which loads again gets a
            // new task and not the finished one.
            m_InFlight.Remove(kind);
            filled ? task.Complete(std::make_shared<LocalFullScreenAd>(kind, *m_Stage)) : task.Fail(kNoFill);
        });
        return task;
    }

    std::shared_ptr<AdStage> m_Stage;
    OrderedMap<AdKind, FullScreenLoad> m_InFlight;
};

} // namespace

std::shared_ptr<IMobileAds> MakeLocalMobileAds(std::shared_ptr<AdStage> stage) {
    return std::make_shared<LocalMobileAds>(std::move(stage));
}

} // namespace tb
