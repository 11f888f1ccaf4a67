/*
 * Carries start-up from the first scene into loading: the component publishes itself, keeps its
 * object across scenes, and holds back segments, ads and the loading view until consent is
 * answered.
 */
#include "foundation/startup/GameController.h"

#include "foundation/framework/UseProfile.h"
#include "foundation/startup/StartLoading.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/SegmentController.h"
#include "services/online/VeltroUMP.h"

namespace tb {

void GameController::Start() {
    s_Instance = this;
    Owner().KeepAcrossScenes();
    Init();
}

void GameController::Init() {
    VeltroUMP::ShowConsentForm([this](bool validated) {
        // The answer is stored first, so it is in place before the ads start.
        UseProfile::SetGDPRContentValue(validated);
        InitLoadScence();
    });
}

void GameController::InitLoadScence() {
    segmentController->Init();
    admobAds->Init();
    if (startLoading)
        startLoading->Init();
}

} // namespace tb
