#pragma once

#include "engine/core/Files.h"
#include "engine/text/TextField.h"
#include "platform/ServiceJournal.h"
#include "support/app/AppTest.h"

namespace Velquor {

class KitTest : public AppTest {
protected:
    /// Puts a template that is written out in the test on the screen.
    Ref<Object> ShowXml(std::string_view xml) {
        const std::string name = fmt::format("Sample{}", _samples++);
        WriteAsset("templates/" + name + ".xml", xml);
        const Ref<Object> copy = Show(name);
        copy->SetName(Templates::Load(name)->Name());
        return copy;
    }

    /// All that an outside service has been sent.
    static std::string Journal(std::string_view service) {
        return Files::Read(ServiceJournal::FileOf(service)).value_or("");
    }

    static bool Sees(std::string text) { return ScreenTarget::Text(std::move(text)).IsVisible(); }

    void Swipe(Vec2 from, Vec2 distance, double pauseSeconds = 0) {
        hand.MoveTo(from);
        hand.Press();
        RunFor(pauseSeconds);
        hand.GlideTo(from + distance);
        hand.Release();
    }

private:
    int _samples = 0;
};

}  // namespace Velquor
