// Measures the running app, at 540x960 unless --size gives another window, and prints each figure beside its budget.
// Every measurement is a process of its own, on a manual clock: the waits that the app makes on purpose cost nothing,
// and all work counts. It draws in a real window when there is a display, as the app is used, and off screen otherwise.
//
//   velquor-budgets [--size WxH] [--frames N] [launch] [conversation] [sessions] [hour] [cities]   all when none is
//   named
//
// The hour and the cities take --rounds, --language en|ar, and --in-place for a profiler that follows no fork:
// `heaptrack build/release/bin/velquor-budgets --size 1280x800 --language en --rounds 4 --in-place hour`.
//
// Under a profiler, fewer frames of the conversation do: `LP_NUM_THREADS=0 valgrind --tool=callgrind
// --collect-atstart=no --toggle-collect='*DrawFrames*' build/release/bin/velquor-budgets conversation --frames 5`
// counts the instructions of drawing alone, the software rasteriser's included.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <malloc.h>

#include <cstdlib>
#include <ctime>

#include <CLI/CLI.hpp>

#include <SDL.h>

#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/assets/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/Presenter.h"
#include "engine/device/Window.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/Model.h"
#include "engine/render/pipeline/ShaderLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "services/localization/LocalizationManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "support/app/ConversationTest.h"
#include "support/app/LearnerVoice.h"

namespace Velquor {
namespace {

/// After a release: the recording's tail, and the least time that a turn takes.
constexpr double FIXED_REPLY_WAITS_MS = 200 + 1000;
/// Of a conversation, unless --frames gives another number.
int framesDrawn = 120;
constexpr int EARLY_SESSIONS = 5;
constexpr int LATE_SESSIONS = 50;
constexpr double MEBIBYTE = 1024 * 1024;

double Milliseconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Report(std::string_view what, double figure, std::string_view unit, double budget, bool isFloor = false) {
    const bool holds = isFloor ? figure >= budget : figure <= budget;
    fmt::print("{:<66}{:>8.1f} {:<4} budget {:>5.0f}  {}\n", what, figure, unit, budget, holds ? "ok" : "MISSED");
}

Window::Options MeasuredWindow() {
    const ScreenSize size = Device::GetScreenSize();
    return {.width = size.width, .height = size.height, .offscreen = std::getenv("DISPLAY") == nullptr};
}

/// At the size measured. It is never closed: the graphics driver's own exit handlers may run before ours.
void OpenWindow() {
    new Window(MeasuredWindow());
}

void DrawFrame() {
    Presenter::Present();
    glFinish();
}

double MeasureBareWindow() {
    const double start = Milliseconds();
    Window window(MeasuredWindow());
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
    glFinish();
    return Milliseconds() - start;
}

class LaunchedApp : public AppTest {
public:
    void Measure(double bareWindow) {
        UseLocalServer();
        const double start = Milliseconds();
        OpenWindow();
        Launch();
        // The app's frame loop never waits for its workers, and so neither does its first frame here.
        waitsForOutsideWork = false;
        RunFrames(1);
        waitsForOutsideWork = true;
        DrawFrame();
        Report("Launch to the first frame (twice a bare window)", Milliseconds() - start, "ms", 2 * bareWindow);
        hand.Reach("FirstStartButtonsUI.buttonGetStarted");
        DrawFrame();
        Report("Launch to a usable start screen, beyond the fixed waits", Milliseconds() - start, "ms", 500);
    }

private:
    void TestBody() override {}
};

class TalkingApp : public ConversationTest {
public:
    void Measure() {
        OpenWindow();
        SetUp();
        // A word that rises a tier, or advice from the coach, holds the reply back on purpose.
        EditReply<SpeakInConversationResponseV2Dto>("/conversation/speak",
                                                    [](auto& reply) { reply.FamiliarityUpdates.clear(); });
        EnterConversation();
        DrawFrame();

        TimeFrames();
        double slowestReply = 0;
        for (const char* answer : ANSWERS) slowestReply = std::max(slowestReply, TakeTurn(answer));
        StopFlows();
        std::ranges::sort(_frames);
        Report("Release to the reply's first sample, beyond the fixed waits", slowestReply, "ms", 150);
        Report("Main thread without drawing, 99th percentile", _frames[_frames.size() * 99 / 100], "ms", 2);
        Report("Main thread without drawing, longest frame", _frames.back(), "ms", 50);

        Report("Drawing a conversation", DrawFrames(), "fps", 30, true);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report("Peak memory in a conversation", static_cast<double>(usage.ru_maxrss) / 1024, "MiB", 300);
    }

private:
    void TestBody() override {}

    /// Frames a second. Kept whole, for a profiler to find.
    [[gnu::noinline]] double DrawFrames() {
        const double start = Milliseconds();
        for (int frame = 0; frame < framesDrawn; ++frame) {
            RunFrames(1);
            DrawFrame();
        }
        return framesDrawn * 1e3 / (Milliseconds() - start);
    }

    /// The manual clock stands still while the server works.
    double TakeTurn(const char* answer) {
        hand.Hover("Talk");
        hand.Press();
        LearnerVoice::Say(*this, "es", answer);
        const double released = Clock::RealTime();
        hand.Release();
        WaitFor(Conversation().CharacterController->GetSpeechSynthesisController()->OnSpeechPlaybackStarted);
        const double delay = (Clock::RealTime() - released) * 1e3 - FIXED_REPLY_WAITS_MS;
        WaitFor(Conversation().CharacterController->OnCharacterFinishSpeaking);
        return delay;
    }

    Task<> TimeFrames() {
        for (;;) {
            const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
            co_await NextFrame();
            _frames.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
        }
    }

    std::vector<double> _frames;
};

/// Session after session in one run: a character and a mission chosen, a turn, the goodbye, the summary and home.
class LongUse : public ConversationTest {
public:
    void Measure() {
        SetUp();
        Memory early;
        for (int session = 1; session <= LATE_SESSIONS; ++session) {
            PlaySession();
            if (session == EARLY_SESSIONS) early = Memory::Now();
        }
        const Memory late = Memory::Now();
        fmt::print(
            "Heap in use after {} sessions {:.1f} MiB, after {} {:.1f} MiB; resident {:.1f} MiB, then {:.1f} MiB\n",
            EARLY_SESSIONS, early.heap / MEBIBYTE, LATE_SESSIONS, late.heap / MEBIBYTE, early.resident / MEBIBYTE,
            late.resident / MEBIBYTE);
        Report(fmt::format("Heap in use after {} sessions, against after {}", LATE_SESSIONS, EARLY_SESSIONS),
               100 * late.heap / early.heap, "%", 110);
    }

private:
    struct Memory {
        double heap = 0;
        double resident = 0;

        static Memory Now() {
            const struct mallinfo2 heap = mallinfo2();
            return {static_cast<double>(heap.uordblks + heap.hblkhd), static_cast<double>(Device::UsedMemoryBytes())};
        }
    };

    void TestBody() override {}

    /// Without the tap, which keeps every call that it sees.
    void SetUp() override {
        UseLocalServer(fixture);
        StartManagers();
        SignIn();
    }

    void PlaySession() {
        StartSession();
        hand.Tap("Cards/Body");
        hand.Tap("RandomMission");
        WaitForTurn();
        Say(ANSWERS[0]);
        WaitForTurn();
        EnterSummary();
        RunFor(3);
        Game().SessionSummaryState->SwitchToCityHome();
        WaitForState("CityHomeState");
        RunFor(3);
        // What the harness keeps of the log would count as the app's.
        ForgetLogSoFar();
    }
};

/// While above 0, one frame in so many is drawn into the window, as in a window that someone looks at: what is drawn
/// takes memory too.
int drawEvery = 0;
int framesSinceDrawn = 0;
const FrameHook DRAWING(FramePhase::Draw, [] {
    if (drawEvery <= 0 || ++framesSinceDrawn < drawEvery) return;
    framesSinceDrawn = 0;
    DrawFrame();
});

/// Rounds of the hour, and at most of the cities, when --rounds gives a number, as for a heap profiler.
int hourRounds = 12;
size_t citiesRounds = SIZE_MAX;
/// Only this interface language, when --language names one.
std::string hourLanguage;
/// Each measurement in this process, for a profiler that follows no fork.
bool inPlace = false;

/// Real use in a few minutes of a manual clock, drawn as a window shows it. A round is a conversation of four turns in
/// a place (about three minutes of speaking and listening), its summary, and the home; in each round the window is
/// dragged to two other sizes, every size it passes through on the way drawn, and every other round it is minimised
/// for a while. Resident memory at the end may be half as much again as after the first conversation and its summary.
///
/// The hour is a learner's hour, about twelve rounds of five minutes in one city's places in turn, with the globe and
/// the city chosen again every other round. The cities are every place of each of the three cities in turn, with the
/// globe between one city and the next.
class HourOfUse : public ConversationTest {
public:
    enum class Walk { Hour, Cities };

    /// In the interface's language, "en" or "ar".
    void Measure(std::string language, Walk walk) {
        _language = std::move(language);
        _walk = walk;
        if (walk == Walk::Hour) {
            fixture = _language == "ar" ? "all-levels-arabic" : "all-levels";
        } else {
            fixture = _language == "ar" ? "all-cities-arabic" : "all-cities";
        }
        _rounds = walk == Walk::Hour ? hourRounds : static_cast<int>(std::min(citiesRounds, CITY_KEYS.size() * LEVELS));
        OpenWindow();
        _size = Device::GetScreenSize();
        SetUp();
        Listen(SelectCityState::OnLoadCitiesComplete, [this](const std::vector<CityGameDto>& cities) {
            if (!cities.empty()) _cities = cities;
        });
        drawEvery = FRAMES_BETWEEN_DRAWN;
        TimeFrames();
        const double start = Milliseconds();
        for (int round = 1; round <= _rounds; ++round) {
            PlayRound(round);
            PrintMemory(fmt::format("{:>2}", round), start);
        }
        drawEvery = 0;
        const double last = static_cast<double>(Device::UsedMemoryBytes());
        fmt::print(
            "{} conversations of {} turns ({} answered, the others not made out), {} summaries, {} homes, {} globes, "
            "{} window drags ({} sizes), {} minimised\n",
            _counts.conversations, TURNS, _counts.answered, _counts.summaries, _counts.homes, _counts.globes,
            _counts.drags, _counts.sizes, _counts.minimised);
        const char* const what = walk == Walk::Hour ? "an hour" : "the places of three cities";
        fmt::print("Resident after the first conversation {:.1f} MiB, after {} {:.1f} MiB ({})\n",
                   _firstConversation / MEBIBYTE, what, last / MEBIBYTE, _language);
        Report(fmt::format("Resident after {}, against after the first conversation ({})", what, _language),
               100 * last / _firstConversation, "%", 150);
        fmt::print(
            "Longest frame coming back to the globe {:.0f} ms ({:.0f} ms of the main thread), at the home after it "
            "{:.0f} ms ({:.0f} ms) ({})\n",
            _onGlobe.wall, _onGlobe.thread, _atHome.wall, _atHome.thread, _language);
    }

private:
    static constexpr int TURNS = 4;
    static constexpr int FRAMES_BETWEEN_DRAWN = 20;
    /// The places of a city, in turn. A place has the same number in every city, after the city's hundreds.
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int LEVELS = 9;
    static constexpr int LEVEL_IDS_PER_CITY = 100;
    /// The cities in turn, each with its number on the server; the fixtures begin in the first.
    static constexpr std::array<std::pair<std::string_view, int>, 3> CITY_KEYS = {
        {{"madrid", 1}, {"new-york", 2}, {"cairo", 3}}};
    static constexpr int RESIZE_POLLS = 200;
    static constexpr int DRAG_STEPS = 12;
    static constexpr std::array<ScreenSize, 5> OTHER_SIZES = {
        {{800, 1280}, {1024, 640}, {1920, 1080}, {540, 960}, {1280, 800}}};
    static constexpr double SUMMARY_SECONDS = 4;
    static constexpr double HOME_SECONDS = 3;
    static constexpr double MINIMISED_SECONDS = 5;

    /// The longest frame, of the main thread and of the wall's clock, in milliseconds.
    struct Longest {
        double thread = 0;
        double wall = 0;

        void Add(Longest frame) {
            thread = std::max(thread, frame.thread);
            wall = std::max(wall, frame.wall);
        }
    };

    struct Counts {
        int conversations = 0;
        /// Turns whose words were made out and answered.
        int answered = 0;
        int summaries = 0;
        int homes = 0;
        int globes = 0;
        int drags = 0;
        int sizes = 0;
        int minimised = 0;
    };

    void TestBody() override {}

    /// As the app opens for a learner whose intro is over: at the home. Without the tap, which keeps every call that
    /// it sees.
    void SetUp() override {
        UseLocalServer(fixture);
        Launch();
        WaitForState("CityHomeState", 60);
        RunFor(HOME_SECONDS);
    }

    void PrintMemory(const std::string& when, double start) {
        const struct mallinfo2 heap = mallinfo2();
        const Texture::Census textures = Texture::All();
        fmt::print(
            "  {}: resident {:.1f} MiB, heap in use {:.1f} MiB of {:.1f} MiB, pictures {:.1f} MiB, {:.0f} s; "
            "{} templates, {} models, {} textures {:.1f} MiB, {} meshes {:.1f} MiB, {} shaders, glyphs {:.1f} MiB\n",
            when, static_cast<double>(Device::UsedMemoryBytes()) / MEBIBYTE,
            static_cast<double>(heap.uordblks + heap.hblkhd) / MEBIBYTE,
            static_cast<double>(heap.arena + heap.hblkhd) / MEBIBYTE,
            static_cast<double>(Texture::LoadedBytes()) / MEBIBYTE, (Milliseconds() - start) / 1e3, Templates::Count(),
            Model::LoadedCount(), textures.count, static_cast<double>(textures.bytes) / MEBIBYTE, Mesh::LiveCount(),
            static_cast<double>(Mesh::LiveBytes()) / MEBIBYTE, ShaderLibrary::CompiledCount(),
            static_cast<double>(GlyphAtlas::HeldBytes()) / MEBIBYTE);
        std::fflush(stdout);
    }

    /// The city of a round, as an index of `CITY_KEYS`.
    size_t CityOfRound(int round) const {
        return _walk == Walk::Hour ? 0 : static_cast<size_t>((round - 1) / LEVELS) % CITY_KEYS.size();
    }

    void PlayRound(int round) {
        const int cityNumber = CITY_KEYS[CityOfRound(round)].second;
        StartSession({.LevelId = cityNumber * LEVEL_IDS_PER_CITY + FIRST_LEVEL + (round - 1) % LEVELS});
        hand.Tap("Cards/Body");
        hand.Tap("RandomMission");
        WaitForTurn();
        for (int turn = 0; turn < TURNS; ++turn) {
            const std::optional<std::string> answerBefore = Conversation().GetLatestPlayerMessageUuid();
            const std::string said = SayFirstSuggestion();
            if (turn + 1 < TURNS) {
                WaitForTurn();
            } else {
                // The last answer may end the conversation, and then no turn follows. The goodbye waits for its
                // reply, as a learner's does: asked for sooner, it may reach the server first, which then refuses
                // the answer.
                WaitFor(Conversation().CharacterController->OnCharacterStartSpeaking);
            }
            if (Conversation().GetLatestPlayerMessageUuid() != answerBefore) {
                ++_counts.answered;
            } else {
                fmt::print("      turn {} not answered: \"{}\"\n", turn + 1, said);
            }
        }
        ++_counts.conversations;
        EnterSummary();
        RunFor(SUMMARY_SECONDS);
        ++_counts.summaries;
        if (round == 1) _firstConversation = static_cast<double>(Device::UsedMemoryBytes());
        Game().SessionSummaryState->SwitchToCityHome();
        WaitForState("CityHomeState");
        RunFor(HOME_SECONDS);
        ++_counts.homes;
        if (_walk == Walk::Hour && round % 2 == 0) VisitTheGlobe(CITY_KEYS[0].first);
        if (_walk == Walk::Cities && round < _rounds && CityOfRound(round + 1) != CityOfRound(round)) {
            VisitTheGlobe(CITY_KEYS[CityOfRound(round + 1)].first);
        }
        for (int drag = 0; drag < 2; ++drag) DragTo(OTHER_SIZES[(2 * (round - 1) + drag) % OTHER_SIZES.size()]);
        DragTo(_size);
        if (round % 2 == 1) Minimise();
        // What the harness keeps of the log would count as the app's.
        ForgetLogSoFar();
    }

    /// As a learner does who reads aloud the first suggestion on the screen, in the language of the conversation:
    /// the answers of the café are not those of the other places.
    std::string SayFirstSuggestion() {
        const ScreenTarget suggestion("Suggestion0/Text");
        WaitUntil([&] { return suggestion.IsVisible(); });
        hand.Hover("Talk");
        hand.Press();
        const std::string said = LearnerVoice::SayShown(
            *this, Game().LocalizationManager->GetCurrentTargetLanguage().value().languageCode, suggestion);
        hand.Release();
        WaitFor(Conversation().SpeechDetectionController->OnSpeechDetectionStopped);
        return said;
    }

    void VisitTheGlobe(std::string_view cityKey) {
        // Below what the Earth holds alone, its pictures were let go and are read again.
        const double picturesBefore = static_cast<double>(Texture::LoadedBytes()) / MEBIBYTE;
        _longest = {};
        hand.Tap("TopRow/Language");
        WaitForState("SelectCityState");
        WaitUntil([this] { return !_cities.empty(); });
        RunFor(2);
        const Longest onGlobe = std::exchange(_longest, {});
        const auto city = std::ranges::find(_cities, cityKey, &CityGameDto::Key);
        if (city == _cities.end()) throw std::runtime_error(fmt::format("No {} on the globe", cityKey));
        Game().SelectCityState->HandleCitySelected(*city);
        WaitFor(CityHomeState::OnLoadCityHomeOverviewComplete);
        RunFor(HOME_SECONDS);
        ++_counts.globes;
        fmt::print(
            "      pictures before the globe {:.1f} MiB; longest frame on the globe {:.0f} ms ({:.0f} ms of the main "
            "thread), at the home after it {:.0f} ms ({:.0f} ms)\n",
            picturesBefore, onGlobe.wall, onGlobe.thread, _longest.wall, _longest.thread);
        // Only the visits that come back to the globe count.
        if (_counts.globes == 1) return;
        _onGlobe.Add(onGlobe);
        _atHome.Add(_longest);
    }

    /// Of the main thread, drawing included: a picture read again from its file is read there. On the wall's clock
    /// too, which also counts the graphics driver's threads that drawing waits for.
    Task<> TimeFrames() {
        for (;;) {
            const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
            const double wallStart = Milliseconds();
            co_await NextFrame();
            _longest.Add({Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start, Milliseconds() - wallStart});
        }
    }

    /// As a person dragging the window's corner: a new size in every frame, which the window takes and the app
    /// follows, and each one drawn. Off screen, the app alone changes its size.
    void DragTo(ScreenSize size) {
        const ScreenSize from = Device::GetScreenSize();
        Window& window = *Window::Current();
        for (int step = 1; step <= DRAG_STEPS; ++step) {
            const ScreenSize between{from.width + (size.width - from.width) * step / DRAG_STEPS,
                                     from.height + (size.height - from.height) * step / DRAG_STEPS};
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), between.width, between.height);
            for (int poll = 0;
                 poll < RESIZE_POLLS && (window.Width() != between.width || window.Height() != between.height);
                 ++poll) {
                window.PollEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Device::SetScreenSize(between);
            RunFrames(1);
            DrawFrame();
            ++_counts.sizes;
        }
        RunFor(0.5);
        ++_counts.drags;
    }

    /// As the main loop does when the window is minimised: the app pauses and nothing is drawn.
    void Minimise() {
        SDL_MinimizeWindow(SDL_GL_GetCurrentWindow());
        Window::Current()->PollEvents();
        drawEvery = 0;
        FrameLoop::SetPaused(true);
        RunFor(MINIMISED_SECONDS);
        SDL_RestoreWindow(SDL_GL_GetCurrentWindow());
        Window::Current()->PollEvents();
        FrameLoop::SetPaused(false);
        drawEvery = FRAMES_BETWEEN_DRAWN;
        RunFor(1);
        ++_counts.minimised;
    }

    std::string _language;
    Walk _walk = Walk::Hour;
    int _rounds = 0;
    ScreenSize _size;
    std::vector<CityGameDto> _cities;
    double _firstConversation = 0;
    Counts _counts;
    /// Since the last reset, and over the globe's visits after the first and the home after each.
    Longest _longest;
    Longest _onGlobe;
    Longest _atHome;
};

/// The figure that a measurement gives in a fresh process, or none when it fails.
std::optional<double> InOwnProcess(const std::function<double()>& measure) {
    if (inPlace) {
        double figure = 0;
        return Guarded([&] { figure = measure(); }) ? std::optional(figure) : std::nullopt;
    }
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::fflush(stdout);
    const pid_t child = fork();
    double figure = 0;
    if (child == 0) {
        const bool succeeded = Guarded([&] { figure = measure(); }) && write(ends[1], &figure, sizeof figure) > 0;
        std::fflush(stdout);
        _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool hasFigure = read(ends[0], &figure, sizeof figure) == sizeof figure;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) fmt::print(stderr, "FAILED: the measurement crashed ({})\n", strsignal(WTERMSIG(status)));
    return hasFigure ? std::optional(figure) : std::nullopt;
}

template <class App, class... Args>
bool Run(Args... args) {
    const auto measure = [&] {
        App app;
        Log::SetPrintThreshold(LogType::Error);
        app.Measure(args...);
        FrameLoop::Shutdown();
        return 0.0;
    };
    return InOwnProcess(measure).has_value();
}

}  // namespace
}  // namespace Velquor

int main(int argc, char** argv) {
    using namespace Velquor;
    CLI::App commandLine("Measures the running app against its budgets.", "velquor-budgets");
    std::string size = "540x960";
    std::vector<std::string> measurements;
    commandLine.add_option("--size", size, "Size of the window")->check([](const std::string& text) {
        int width = 0;
        int height = 0;
        char end = 0;
        const bool isSize = std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) == 2 && width > 0 && height > 0;
        return isSize ? std::string() : "expected WxH, such as 1280x800";
    });
    commandLine.add_option("--frames", framesDrawn, "Frames drawn of the conversation")->check(CLI::PositiveNumber);
    const auto rounds =
        commandLine.add_option("--rounds", hourRounds, "Rounds of the hour or the cities, fewer for a heap profiler")
            ->check(CLI::Range(1, 100));
    commandLine.add_option("--language", hourLanguage, "Only this language in the hour and the cities")
        ->check(CLI::IsMember({"en", "ar"}));
    size_t pictureBudget = 0;
    commandLine
        .add_option("--picture-budget", pictureBudget, "What the pictures of files may hold, in MiB, to compare")
        ->check(CLI::PositiveNumber);
    commandLine.add_flag("--in-place", inPlace, "Measures in this process, for a profiler; one measurement only");
    commandLine.add_option("measurements", measurements, "Only these")
        ->check(CLI::IsMember({"launch", "conversation", "sessions", "hour", "cities"}));
    CLI11_PARSE(commandLine, argc, argv);
    const bool isWalk = measurements.size() == 1 && (measurements[0] == "hour" || measurements[0] == "cities");
    if (inPlace && (measurements.size() != 1 || (isWalk && hourLanguage.empty()))) {
        fmt::print(stderr,
                   "--in-place measures one thing: name one measurement, and for the hour or the cities one "
                   "language\n");
        return 2;
    }
    if (rounds->count() > 0) citiesRounds = static_cast<size_t>(hourRounds);

    if (pictureBudget > 0) Texture::SetLoadedBudget(pictureBudget * 1024 * 1024);
    ScreenSize screen;
    std::sscanf(size.c_str(), "%dx%d", &screen.width, &screen.height);
    Device::SetScreenSize(screen);
    const auto wanted = [&](std::string_view name) {
        return measurements.empty() || std::ranges::find(measurements, name) != measurements.end();
    };
    bool holds = true;
    if (wanted("launch")) {
        const std::optional<double> bareWindow = InOwnProcess(MeasureBareWindow);
        holds = bareWindow && Run<LaunchedApp>(*bareWindow);
    }
    if (holds && wanted("conversation")) holds = Run<TalkingApp>();
    if (holds && wanted("sessions")) holds = Run<LongUse>();
    for (const char* language : {"en", "ar"}) {
        const bool isWanted = hourLanguage.empty() || hourLanguage == language;
        if (holds && isWanted && wanted("hour")) holds = Run<HourOfUse>(std::string(language), HourOfUse::Walk::Hour);
    }
    for (const char* language : {"en", "ar"}) {
        const bool isWanted = hourLanguage.empty() || hourLanguage == language;
        if (holds && isWanted && wanted("cities")) {
            holds = Run<HourOfUse>(std::string(language), HourOfUse::Walk::Cities);
        }
    }
    return holds ? EXIT_SUCCESS : EXIT_FAILURE;
}
