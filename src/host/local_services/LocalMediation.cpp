/*
 * Plays the part of ad mediation with one interstitial, one rewarded ad and one banner. Initialize
 * must have succeeded before a load does anything. A load asks Script whether it fills and reports
 * through signals; full-screen ads then go to the shared AdStage, whose notices become signals
 * again, while the banner is put on the service screens directly. The ads read the mediation's
 * m_Started by reference, so a start reaches them without a call.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/streams/Scheduler.h"

namespace tb {
namespace {

// The first goes out with onLoadFailed, the other two with onDisplayFailed.
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kCannotDisplay = -23;

// The figures are made up.
AdImpression Impression(AdKind kind, const std::string& unit, const std::string& placement = {}) {
    const auto [format, revenue] = kind == AdKind::Interstitial ? std::pair("INTER", 0.004)
                                   : kind == AdKind::Rewarded   ? std::pair("REWARDED", 0.012)
                                                                : std::pair("BANNER", 0.0005);
    return {unit, format, "Placeholder", placement, revenue};
}

/// What the formats share: one ad, loaded once the SDK has started.
template <class Interface> class LocalSlot : public Interface {
public:
    LocalSlot(AdKind kind, AdStage& stage, const bool& started) : m_Kind(kind), m_Stage(stage), m_Started(started) {}

protected:
    void StartLoad(const std::string& unit) {
        // The order of the tests matters: before the start m_Loading must stay false, or the slot
        // would refuse loads for good. A refused call raises nothing.
        if (!m_Started || std::exchange(m_Loading, true))
            return;
        Script::AnswerLoad(m_Kind, [this, unit](bool filled) {
            // Cleared before the signals, so that a handler can ask for a new load at once.
            m_Loading = false;
            if (!filled)
                return this->onLoadFailed.Raise(unit, kNoFill);
            m_Loaded = true;
            this->onLoaded.Raise(Impression(m_Kind, unit));
            OnFilled();
        });
    }
    virtual void OnFilled() {}

    AdKind m_Kind;
    AdStage& m_Stage;
    const bool& m_Started;
    bool m_Loading = false;
    bool m_Loaded = false;
};

class LocalMediatedAd final : public LocalSlot<IMediatedAd> {
public:
    using LocalSlot::LocalSlot;

    void Load(const std::string& unit) override { StartLoad(unit); }
    // One ad serves whatever unit is asked for, so the name is not looked at.
    bool IsReady(const std::string&) const override { return m_Loaded; }

    void Show(const std::string& unit, const std::string& placement) override {
        // Showing spends the ad even if the stage then refuses it, so the next show needs a new
        // load.
        if (!std::exchange(m_Loaded, false))
            return Scheduler::Instance().InNextFrame([this, unit] { onDisplayFailed.Raise(unit, kNotReady); });
        const AdImpression ad = Impression(m_Kind, unit, placement);
        const auto shown = [this, ad] {
            onDisplayed.Raise(ad);
            onRevenuePaid.Raise(ad);
        };
        m_Stage.Present(m_Kind, {.onShown = shown,
                                 .onFailed = [this, unit] { onDisplayFailed.Raise(unit, kCannotDisplay); },
                                 .onClicked = [this, ad] { onClicked.Raise(ad); },
                                 .onReward = [this, ad] { onReceivedReward.Raise(ad); },
                                 .onClosed = [this, ad] { onHidden.Raise(ad); }});
    }
};

class LocalMediatedBanner final : public LocalSlot<IMediatedBanner> {
public:
    using LocalSlot::LocalSlot;

    void Create(const std::string& unit, const Style& style) override {
        m_Ad = Impression(m_Kind, unit);
        m_Width = style.adaptive ? 0 : style.width;
        StartLoad(unit);
    }

    void Show(const std::string& unit) override {
        m_Wanted = true;
        // A load that was refused or failed earlier is tried again here. OnFilled then shows the
        // banner, if it is still wanted.
        m_Loaded ? Appear() : StartLoad(unit);
    }

    void Hide(const std::string&) override {
        m_Wanted = false;
        m_Stage.Screens().HideBanner(m_Kind);
    }

private:
    void OnFilled() override {
        if (m_Wanted)
            Appear();
    }

    void Appear() {
        m_Stage.Screens().ShowBanner(m_Kind, m_Width, [this] { RaiseLater(onClicked); });
        // The banner pays once in its lifetime, not at each showing.
        if (!std::exchange(m_Paid, true))
            RaiseLater(onRevenuePaid);
    }

    void RaiseLater(const Signal<const AdImpression&>& notice) {
        // The signal belongs to this object, so the reference lives as long as this does. m_Ad is
        // read when the frame comes, not now.
        Scheduler::Instance().InNextFrame([this, &notice] { notice.Raise(m_Ad); });
    }

    AdImpression m_Ad;
    float m_Width = 0;
    bool m_Wanted = false;
    bool m_Paid = false;
};

class LocalMediation final : public IAdMediation {
public:
    explicit LocalMediation(std::shared_ptr<AdStage> stage) : m_Stage(std::move(stage)) {}

    void SetHasUserConsent(bool consent) override { m_Consent = consent; }
    void SetSdkKey(const std::string& key) override { m_HasKey = !key.empty(); }

    void Initialize() override {
        if (std::exchange(m_Starting, true))
            return;
        Script::Answer(ServiceStep::MediationStart, [this](bool works) {
            m_Starting = false;
            // A later start that fails does not undo an earlier one that worked, though listeners
            // are told false.
            m_Started = m_Started || works;
            onInitialized.Raise(works);
        });
    }

    void ShowMediationDebugger() override {
        Log::Info("Local mediation: started {}, has a key {}, has consent {}", m_Started, m_HasKey, m_Consent);
    }

    bool IsTablet() const override {
        constexpr float kWidestTablet = 1.65f; // phones are longer than 16:10
        const Vec2 screen = Application::Current().screenSize;
        // 1920 by 1200 gives 1.6, a tablet; 1920 by 1080 gives 1.78, a phone. The width is taken
        // to be the long side.
        return screen.x / screen.y < kWidestTablet;
    }

    IMediatedAd& Interstitial() override { return m_Interstitial; }
    IMediatedAd& Rewarded() override { return m_Rewarded; }
    IMediatedBanner& Banner() override { return m_Banner; }

private:
    // Has to stay above the three ads, whose initialisers dereference it.
    std::shared_ptr<AdStage> m_Stage;
    bool m_Consent = false;
    bool m_HasKey = false;
    bool m_Starting = false;
    bool m_Started = false;
    LocalMediatedAd m_Interstitial{AdKind::Interstitial, *m_Stage, m_Started};
    LocalMediatedAd m_Rewarded{AdKind::Rewarded, *m_Stage, m_Started};
    LocalMediatedBanner m_Banner{AdKind::Banner, *m_Stage, m_Started};
};

} // namespace

std::shared_ptr<IAdMediation> MakeLocalMediation(std::shared_ptr<AdStage> stage) {
    return std::make_shared<LocalMediation>(std::move(stage));
}

} // namespace tb
