#include "drive/Driver.h"

#include "app/App.h"
#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "drive/Commands.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/device/Presenter.h"
#include "engine/device/Window.h"
#include "engine/device/WindowEvents.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextField.h"
#include "engine/ui/UiSpace.h"
#include "server/store/Database.h"
#include "support/app/IdleGameManager.h"

namespace Velquor {
namespace {

constexpr const char* SERVER_DATABASE = "server.sqlite";

constexpr std::string_view MISSING_CONTENT[] = {"Missing string", "Missing icon", "no such asset",
                                                "There is no picture"};

/// A line that does something in the app, rather than waiting, looking or taking a picture.
bool IsAction(const ScriptLine& line) {
    constexpr std::string_view LOOKING[] = {"wait", "gone", "state", "sleep", "shot", "dump", "hover", "size"};
    return std::ranges::find(LOOKING, line.command) == std::end(LOOKING);
}

bool IsFault(const LogEntry& entry) {
    const auto isNamed = [&](std::string_view text) { return Strings::Contains(entry.message, text); };
    return entry.type == LogType::Exception ||
           (entry.type == LogType::Error && std::ranges::any_of(MISSING_CONTENT, isNamed));
}

Json Describe(const ScreenTarget::Match& match) {
    Json components = Json::Array();
    for (const auto& component : match.object->Components()) components.Add(component->TypeName());
    const glm::ivec4 pixels = glm::round(
        Vec4(match.area.min.x, UiSpace::Screen().size.y - match.area.Max().y, match.area.size.x, match.area.size.y));

    Json description = Json::Object{{"path", match.object->Path()},
                                    {"components", components},
                                    {"rect", Json::Array{pixels.x, pixels.y, pixels.z, pixels.w}}};
    if (const Ref<TextField> field = match.object->Find<TextField>()) description.Set("text", field->PlainText());
    return description;
}

}  // namespace

Driver::Driver(const DriveOptions& options, double elapsedSeconds, FaultLog* faultLog, FaultRole role)
    : _options(options), _faultLog(faultLog), _role(faultLog ? role : FaultRole::None) {
    Log::SetPrintThreshold(options.verbose ? LogType::Information : LogType::Warning);
    Listen(FrameLoop::OnLog, [this](const LogEntry& entry) {
        if (IsFault(entry)) _faults.insert(entry.message);
    });
    Random::Seed(options.seed);
    SetCalendar(DateTime::Parse(options.now).value().AddSeconds(std::ceil(elapsedSeconds)).ToUnixSeconds());
    keepsRealTime = options.realTime;
    // The app's window, whose events the end of a life reads: a desktop ends the app through them.
    Window::EnsureContext(true);
    options.app.Apply();
    // A journey reads the same words on every machine.
    if (options.app.language.empty()) Device::SetSystemLanguage(std::string(StringTables::FALLBACK_LOCALE));
}

void Driver::Start() {
    if (_options.scene.empty()) {
        StartApp();
    } else {
        StringTables::SelectLocale(_options.app.language);
        if (_options.managers) {
            StartIdleGameManager(*this);
            LoadSceneUncovered(*this, _options.scene);
        } else {
            Scenes::LoadNow(_options.scene);
        }
    }
    RunFrames();
}

PlayOutcome Driver::Play(std::span<const ScriptLine> lines) {
    ScriptLine current{.source = "(start)"};
    bool isStopped = false;
    try {
        if (_role == FaultRole::Meets) _faultWatcher.emplace(*this, FaultPlan::Parse(_options.fault), *_faultLog);
        Start();
        if (_role == FaultRole::Resumes) {
            PlayOn(lines, current);
        } else {
            isStopped = PlayFrom(lines, 0, current);
            if (!isStopped && _faultWatcher) _faultWatcher->Ended();
        }
    } catch (const std::exception& error) {
        ReportFailure(current, error.what());
        return PlayOutcome::Failed;
    }
    bool isSound = IsLogClean();
    if (_faultWatcher) {
        if (const std::string summary = _faultWatcher->Summary(); !summary.empty()) fmt::print("{}\n", summary);
        for (const std::string& problem : _faultWatcher->Problems()) {
            fmt::print(stderr, "FAILED: {}\n", problem);
            isSound = false;
        }
        _faultWatcher.reset();
    }
    if (!isSound) return PlayOutcome::Failed;
    return isStopped ? PlayOutcome::Stopped : PlayOutcome::Passed;
}

void Driver::PlayOn(std::span<const ScriptLine> lines, ScriptLine& current) {
    // A screen that the fault left undone, such as a notice that was never confirmed, comes again; a few of those
    // send the journey back to that screen's line, and on to the line that failed once what it wants is there.
    constexpr int MOST_RETURNS = 4;
    constexpr int MOST_SKIPS = 3;
    int skips = 0;
    const size_t firstStop = static_cast<size_t>(std::max(_faultLog->stopLine, 0));
    size_t stop = firstStop;
    std::pair<size_t, size_t> tried{1, 0};
    std::optional<size_t> failed;
    std::string failure;
    // What the first life did before it stopped is on the server, so a line that it passed may meet another screen
    // now, such as a word that is saved already. The journey goes on from a later line that fits the screen, or ends
    // there, saying so.
    const auto isPassed = [&](size_t index) { return index < firstStop; };
    // A line that acts again where the first life acted already, such as a tap that saves a word, may undo on the
    // server what that life did, and so change the screens after the stop too.
    bool hasActedAgain = false;
    const FaultPlan plan = FaultPlan::Parse(_options.fault);
    const auto endAt = [&](size_t index) {
        if (isPassed(index)) {
            fmt::print(
                "The journey ends at {}:{}: {}, which the first life passed; what that life did on the server has "
                "changed the screen: {}\n",
                lines[index].file, lines[index].number, lines[index].source, failure);
        } else if (hasActedAgain) {
            fmt::print(
                "The journey ends at {}:{}: {}, which comes after lines that the first life passed and this life "
                "played again; what they did twice on the server may have changed the screen: {}\n",
                lines[index].file, lines[index].number, lines[index].source, failure);
        } else {
            EndAfterRefusal(lines[index], failure);
        }
        _faultLog->isJourneyEnded = true;
    };
    for (int returns = 0;; ++returns) {
        const Resumption resumption = Resume(*this, lines, stop, _options.detours, tried);
        if (!resumption.problem.empty()) {
            if (failed && isPassed(*failed)) return endAt(*failed);
            // A journey that waits for nothing before its stop, or one of a single scene, whose game states never come
            // after a restart, has no place to go on from once the app starts again.
            if (!failed && (!_options.scene.empty() || !HasCheckpointUpTo(lines, firstStop))) {
                const ScriptLine& line = lines[firstStop];
                _faultLog->isJourneyEnded = true;
                fmt::print(
                    "The journey ends at {}:{}: {}, which its first life stopped at; after the restart it has "
                    "no line to go on from\n",
                    line.file, line.number, line.source);
                return;
            }
            throw std::runtime_error(resumption.problem);
        }
        if (returns == 0) CompareWithServer();
        current = lines[resumption.firstLine];
        fmt::print("The journey goes on from {}:{}: {}\n", current.file, current.number, current.source);
        const std::optional<ScreenTarget> awaited = failed ? TargetOf(lines[*failed]) : std::nullopt;
        size_t index = resumption.firstLine;
        try {
            for (; index < lines.size(); ++index) {
                if (awaited && index < *failed && awaited->IsVisible()) {
                    fmt::print("Back at {}:{}\n", lines[*failed].file, lines[*failed].number);
                    index = *failed;
                }
                try {
                    RunCommand(*this, current = lines[index]);
                    hasActedAgain = hasActedAgain || (isPassed(index) && IsAction(current));
                } catch (const std::exception& error) {
                    // A screen that the first life saw once and changed, such as a notice that it confirmed, is
                    // gone for good: what the journey does next may still be there.
                    if (!isPassed(index) || current.command != "wait" || skips == MOST_SKIPS) throw;
                    ++skips;
                    fmt::print("Skips {}:{}, which the first life passed: {}\n", current.file, current.number,
                               error.what());
                }
            }
            return;
        } catch (const std::exception& error) {
            failure = error.what();
            const bool mayBeTheJourneys =
                isPassed(index) || hasActedAgain || MayMissWhatTheFaultUndid(plan, lines[index]);
            if (returns == MOST_RETURNS && mayBeTheJourneys) {
                return endAt(index);
            }
            if (returns == MOST_RETURNS) throw;
            fmt::print("{}:{} found another screen: {}\n", current.file, current.number, failure);
            // Past a line that the first life passed, only what comes after it can fit.
            tried = {isPassed(index) ? 0 : resumption.firstLine, index};
            stop = index;
            failed = index;
        }
    }
}

bool Driver::PlayFrom(std::span<const ScriptLine> lines, size_t first, ScriptLine& current) {
    for (size_t index = first; index < lines.size(); ++index) {
        current = lines[index];
        try {
            RunCommand(*this, current);
        } catch (const std::exception& error) {
            if (_role == FaultRole::Follows && MayMissWhatTheFaultUndid(FaultPlan::Parse(_options.fault), current)) {
                EndAfterRefusal(current, error.what());
                _faultLog->isJourneyEnded = true;
                return false;
            }
            if (!_faultWatcher || !_faultLog->isStruck) throw;
            fmt::print("The fault stopped the journey at {}:{}: {}\n  {}\n", current.file, current.number,
                       current.source, error.what());
            _faultWatcher->Stopped(index);
            SavePicture("stopped");
            return true;
        }
    }
    return false;
}

void Driver::EndAfterRefusal(const ScriptLine& line, std::string_view failure) {
    fmt::print("The journey ends at {}:{}: {}, which may want what the refused call would have made or changed; {}\n",
               line.file, line.number, line.source, failure);
}

bool Driver::End(Ending ending, const std::function<void()>& awaitSignal) {
    constexpr std::chrono::seconds LONGEST_WAIT(5);
    // A window does not wait for transfers before the frame in which it closes.
    waitsForOutsideWork = false;
    const std::string_view command = ending == Ending::Close ? QUIT_COMMAND : TERMINATE_COMMAND;
    return Finish({.source = std::string(command)}, [&] {
        Window& window = *Window::Current();
        WindowEvents events(window);
        if (ending == Ending::Close) {
            window.PostClose();
        } else {
            awaitSignal();
        }
        const auto end = std::chrono::steady_clock::now() + LONGEST_WAIT;
        for (Closing closing; closing.GoesOn();) {
            if (!FrameLoop::IsQuitRequested() && std::chrono::steady_clock::now() > end) {
                throw std::runtime_error(ending == Ending::Close ? "the app did not take its window's close"
                                                                 : "the app did not take the signal");
            }
            events.Apply();
            RunFrames();
        }
        FrameLoop::Shutdown();
    });
}

bool Driver::Finish(const ScriptLine& current, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportFailure(current, error.what());
        return false;
    }
    return IsLogClean();
}

bool Driver::IsLogClean() {
    FrameLoop::RaiseLog();
    for (const std::string& fault : _faults) fmt::print(stderr, "FAILED because of the log: {}\n", fault);
    return _faults.empty();
}

std::vector<std::string> Driver::SessionCommentsOnServer() const {
    if (_options.serverData.empty()) throw std::runtime_error("the server is not the driver's own");
    Server::Database database(_options.serverData / SERVER_DATABASE);
    std::vector<std::string> comments;
    for (const Server::Row& row :
         database.Query("SELECT feedback_comment FROM sessions WHERE feedback_comment IS NOT NULL ORDER BY rowid")) {
        comments.push_back(row.Text("feedback_comment"));
    }
    return comments;
}

std::vector<std::string> Driver::ServerDisagreements(ServerCheck check) const {
    if (_options.serverData.empty()) return {};
    return DisagreementsWithServer(_options.serverData / SERVER_DATABASE, check);
}

void Driver::CompareWithServer() {
    if (_options.serverData.empty()) return;
    // A journey of one scene may make no call after the restart, so the app is given one to learn whether its account
    // is still there.
    if (LacksServerAccount(_options.serverData / SERVER_DATABASE)) {
        GameManager::Instance->NetworkManager->GetProfile().Start();
        const std::string problem = Settle(*this);
        if (!problem.empty()) throw std::runtime_error(problem);
    }
    const std::vector<std::string> problems = ServerDisagreements(ServerCheck::Everything);
    if (!problems.empty()) throw std::runtime_error("after the restart, " + Strings::Join(problems, "; "));
    fmt::print("After the restart the app holds what the server kept, in {}.\n", CurrentStateName());
}

bool Driver::CheckAgainstServer() {
    return Finish({.source = "(a restart, to compare with the server)"}, [this] {
        Start();
        const std::string problem = Settle(*this);
        if (!problem.empty()) throw std::runtime_error(problem);
        CompareWithServer();
    });
}

void Driver::ReportFailure(const ScriptLine& line, std::string_view cause) {
    fmt::print(stderr, "FAILED {}:{}: {}\n  {}\n  In scene \"{}\" the screen says:\n", line.file, line.number,
               line.source, cause, Scenes::ActiveName());
    for (const std::string& text : ScreenTarget::VisibleTexts()) fmt::print(stderr, "    \"{}\"\n", text);
    Guarded([this] {
        SavePicture("failure");
        SaveDump("failure");
    });
}

std::filesystem::path Driver::OutputFile(const std::string& name, std::string_view extension) const {
    return _options.out / fmt::format("{}.{}", std::filesystem::path(name).filename().string(), extension);
}

void Driver::SavePicture(const std::string& name) {
    const std::filesystem::path file = OutputFile(name, "png");
    Files::WriteAtomically(file, Presenter::Screenshot().EncodePng());
    fmt::print("{}\n", file.string());
}

void Driver::SaveDump(const std::string& name) {
    std::vector<std::string> objects;
    for (const ScreenTarget::Match& match : ScreenTarget::All()) objects.push_back(Describe(match).Write());
    Files::WriteAtomically(OutputFile(name, "json"), "[\n" + Strings::Join(objects, ",\n") + "\n]\n");
}

}  // namespace Velquor
