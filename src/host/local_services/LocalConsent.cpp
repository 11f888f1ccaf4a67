/*
 * Plays through the consent flow with a form on the service screens and keeps the player's answer
 * in the preferences. UpdateInformation settles whether consent is needed, Status weighs that with
 * the stored answer, and ShowForm writes the answer.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/storage/StorageSystem.h"
#include "platform/streams/Scheduler.h"

namespace tb {
namespace {

constexpr const char* kAnswerKey = "local_consent_answer";

PreferenceStore& Preferences() { return StorageSystem::Instance().Preferences(); }

class LocalConsent final : public IConsent {
public:
    explicit LocalConsent(std::shared_ptr<IServiceScreens> screens) : m_Screens(std::move(screens)) {}

    Task<> UpdateInformation(const ConsentRequest& request) override {
        const Task<> task = Script::Attempt(ServiceStep::ConsentUpdate);
        // A failed update leaves m_Required as it was. Even with consentRequired set, a player
        // under age gives false here, and so the status NotRequired.
        task.Then([this, request](const Task<>& update) {
            if (update.Succeeded())
                m_Required = Services::Settings().consentRequired && !request.underAgeOfConsent;
        });
        return task;
    }

    ConsentStatus Status() const override {
        if (!m_Required)
            return ConsentStatus::Unknown;
        if (!*m_Required)
            return ConsentStatus::NotRequired;
        // Obtained means that an answer exists, not that it was yes: a refusal is stored as 0 and
        // counts too.
        return Preferences().HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    bool RequiresPrivacyOptions() const override { return m_Required.value_or(false); }
    // Nothing is kept from a load, and ShowForm does not ask whether one came first.
    Task<> LoadForm() override { return Script::Attempt(ServiceStep::ConsentFormLoad); }
    Task<> ShowPrivacyOptionsForm() override { return ShowForm(); }

    Task<> ShowForm() override {
        const Task<> task;
        Script::Answer(ServiceStep::ConsentFormShow, [this, task](bool works) {
            if (!works)
                return task.Fail(Script::kFailure);
            m_Screens->ShowConsentForm([task](bool agreed) {
                Preferences().SetInt(kAnswerKey, agreed);
                Preferences().Save();
                // The answer is saved before the task completes, and completion waits a frame so
                // that it happens outside the form's own callback.
                Scheduler::Instance().InNextFrame([task] { task.Complete(); });
            });
        });
        return task;
    }

private:
    std::shared_ptr<IServiceScreens> m_Screens;
    std::optional<bool> m_Required; // unknown until the information is updated
};

} // namespace

std::shared_ptr<IConsent> MakeLocalConsent(std::shared_ptr<IServiceScreens> screens) {
    return std::make_shared<LocalConsent>(std::move(screens));
}

} // namespace tb
