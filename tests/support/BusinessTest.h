#pragma once

#include "management/day/DayCycleManager.h"
#include "management/money/MoneyManager.h"
#include "management/report/DailyStatisticsScreen.h"
#include "platform/scene/Scenes.h"
#include "presentation/warnings/WarningScreen.h"
#include "support/PlayTest.h"

namespace tb {

/// The whole game from a save whose tutorial is done.
template <class Base> class WithBusiness : public Base {
protected:
    /// `changes` is JSON text, merged into the save of a new game.
    void LaunchWith(std::string_view changes = "{}") {
        Json save = Json::parse(R"({"Progression": {}, "Quality": {}, "Onboarding": {"Step": 13}, "Price": {},
                                    "Expenses": {}, "Employees": {}, "Storage": {}})");
        save.merge_patch(Json::parse(changes));
        this->Kill();
        this->WriteSave(save);
        this->Launch();
    }

    /// Ends the day by the key, and starts the next.
    void SkipDay() {
        this->Do("key Y");
        Report().StartNextDay();
        DismissScreens();
    }

    static void DismissScreens() {
        for (const Ref<WarningScreen>& screen : Scenes::FindAll<WarningScreen>())
            screen->SetShow(false);
    }

    /// All the texts on screen, a line each.
    std::string ScreenText() {
        const Json ui = this->Do("ui");
        std::string all;
        for (const Json& text : ui["texts"])
            all += text["text"].get<std::string>() + '\n';
        return all;
    }

    static DayCycleManager& Clock() { return *DayCycleManager::Instance(); }
    static MoneyManager& Wallet() { return *MoneyManager::Instance(); }
    static DailyStatisticsScreen& Report() { return *Scenes::FindFirst<DailyStatisticsScreen>(); }

    Referable m_Listener;
};

using BusinessTest = WithBusiness<PlayTest>;
using DeviceBusinessTest = WithBusiness<DevicePlayTest>;

} // namespace tb
