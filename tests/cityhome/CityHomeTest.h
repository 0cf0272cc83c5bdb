#pragma once

#include "cityhome/CityHomeState.h"
#include "support/app/ConversationTest.h"

namespace Velquor {

/// The real home screen against the real server, with the calls on record.
class CityHomeTest : public ConversationTest {
protected:
    using Overview = GameMenuCityHomeOverviewResponseDto;

    static constexpr const char* OVERVIEW = "/gameMenu/cityHomeOverview";

    void SetUp() override {
        UseLocalServer("history");
        options.server = tap.emplace(server->Address()).Address();
        StartManagers();
        SignIn();
    }

    static CityHomeState& Home() { return *Game().CityHomeState; }

    /// Up to the moment when the entry popup, if there is one, has opened.
    void EnterHome() {
        Game().SwitchToState(Game().CityHomeState);
        WaitFor(CityHomeState::OnLoadCityHomeOverviewComplete);
        RunFor(1);
    }

    size_t CallCount(std::string_view path) const { return tap->Calls(path).size(); }
    static bool Sees(std::string text) { return ScreenTarget::Text(std::move(text)).IsVisible(); }
    static bool Shows(const ScreenTarget& target) { return target.IsVisible(); }

    template <class T>
    static T& The() {
        return *Scenes::FindAll<T>().at(0);
    }
};

}  // namespace Velquor
