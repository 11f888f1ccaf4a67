#pragma once

#include "platform/streams/Task.h"

namespace tb {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
};

/// The consent-management SDK. It keeps the player's answer itself.
class IConsent {
public:
    virtual ~IConsent() = default;

    virtual Task<> UpdateInformation(const ConsentRequest& request) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool RequiresPrivacyOptions() const = 0;

    virtual Task<> LoadForm() = 0;
    /// Both end when the form is dismissed, whatever the player chose.
    virtual Task<> ShowForm() = 0;
    virtual Task<> ShowPrivacyOptionsForm() = 0;
};

} // namespace tb
