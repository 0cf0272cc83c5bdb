/*
 * Writes analytics calls to a journal while enabled, and merges registered properties into each
 * event. Disabling stops the writing but keeps those properties; Start and Reset clear them.
 */
#include "platform/Analytics.h"

#include "platform/ServiceJournal.h"

namespace Velquor::Analytics {
namespace {

bool isEnabled = false;
Json registered = Json::Object{};

void Write(std::string_view type, const Json::Object& details = {}) {
    if (isEnabled) ServiceJournal::Append("analytics", type, details);
}

}  // namespace

void Start(std::string_view projectToken) {
    // Must come before the Write below, which would otherwise be dropped.
    isEnabled = true;
    registered = Json::Object{};
    Write("start", {{"hasToken", !projectToken.empty()}});
}

void Disable() {
    isEnabled = false;
}

void Register(std::string_view name, Json value) {
    // Written before the move on the next line, which gives the value away.
    Write("register", {{"name", name}, {"value", value}});
    registered.Set(name, std::move(value));
}

void Track(std::string_view eventName, const Json::Object& properties) {
    Json all = registered;
    // An event's own property replaces a registered one of the same name, in this event only, as
    // `all` is a copy.
    for (const auto& [name, value] : properties) all.Set(name, value);
    Write("event", {{"name", eventName}, {"properties", all}});
}

void Flush() {
    Write("flush");
}

void Reset() {
    registered = Json::Object{};
    Write("reset");
}

}  // namespace Velquor::Analytics
