#include "engine/device/Device.h"

#include <glib.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/AppOptions.h"

namespace Velquor::Device {
namespace {

constexpr int64_t MEGABYTE = 1024 * 1024;
constexpr int SIGNAL_EXIT_BASE = 128;
constexpr double PHONE_INCHES = 6.1;
/// Every thread that allocates would otherwise get an arena of its own, which keeps what it has freed: the workers
/// that unpack pictures and models, and the software rasteriser's threads, left tens of megabytes unused that way.
constexpr int MALLOC_ARENAS = 2;

/// A block this large or larger, such as a picture's pixels, a texture's copy in the software rasteriser or a
/// window-sized picture between passes, is mapped on its own and goes back as soon as it is freed. By default the
/// threshold rises to the largest block freed, and from then on such blocks come from the heaps, where the blocks still
/// in use around them keep the space: over a long session of places, pictures and window sizes, the heaps kept tens of
/// megabytes beyond what they held, and the process never gave them back.
constexpr int SEPARATE_BLOCK = 1024 * 1024;

/// Before main, so before any thread starts.
const bool FEW_MALLOC_ARENAS = mallopt(M_ARENA_MAX, MALLOC_ARENAS) == 1;
const bool LARGE_BLOCKS_MAPPED = mallopt(M_MMAP_THRESHOLD, SEPARATE_BLOCK) == 1;

struct State {
    DeviceKind kind = DeviceKind::Mobile;
    ScreenSize screen{540, 960};
    std::optional<float> dpi;
    std::optional<ScreenArea> safeArea;
    std::vector<double> refreshRates{60};
    std::string gpuName;
    int targetFrameRate = -1;
    FrameCounters counters;
    std::string language;
    DesktopServices desktop;
    std::string clipboard;
} state;

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

/// Takes over a text that GLib allocated.
std::string Adopt(gchar* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string LocaleName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

/// One line about the machine's own battery, as opposed to that of a mouse or a headset.
std::string BatteryValue(const char* name) {
    std::error_code error;
    for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
        const auto& folder = supply.path();
        if (FirstLine(folder / "type") == "Battery" && FirstLine(folder / "scope") != "Device") {
            return FirstLine(folder / name);
        }
    }
    return {};
}

Reachability ReachabilityThrough(const ifaddrs& link) {
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return Reachability::None;
    if (link.ifa_addr->sa_family != AF_INET && link.ifa_addr->sa_family != AF_INET6) return Reachability::None;
    const bool isModem = std::string_view(link.ifa_name).starts_with("ww");
    return isModem ? Reachability::Carrier : Reachability::LocalNetwork;
}

}  // namespace

DeviceKind Kind() {
    return state.kind;
}

void SetKind(DeviceKind kind) {
    state.kind = kind;
}

ScreenSize GetScreenSize() {
    return state.screen;
}

void SetScreenSize(ScreenSize size) {
    state.screen = size;
}

float Dpi() {
    return state.dpi.value_or(static_cast<float>(std::hypot(state.screen.width, state.screen.height) / PHONE_INCHES));
}

void SetDpi(float dpi) {
    state.dpi = dpi;
}

ScreenArea SafeArea() {
    const auto [width, height] = state.screen;
    return state.safeArea.value_or(ScreenArea{0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void SetSafeArea(std::optional<ScreenArea> area) {
    state.safeArea = area;
}

const std::vector<double>& RefreshRates() {
    return state.refreshRates;
}

void SetRefreshRates(std::vector<double> rates) {
    state.refreshRates = std::move(rates);
}

const std::string& GpuName() {
    return state.gpuName;
}

void SetGpuName(std::string name) {
    state.gpuName = std::move(name);
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

FrameCounters& Counters() {
    return state.counters;
}

std::string SystemLanguage() {
    const std::string locale = state.language.empty() ? LocaleName() : state.language;
    const std::string code = Adopt(g_ascii_strdown(locale.substr(0, locale.find_first_of("_-.@:")).c_str(), -1));
    return code == "c" || code == "posix" ? "" : code;
}

void SetSystemLanguage(std::string code) {
    state.language = std::move(code);
}

std::string PlatformName() {
    return "Linux";
}

const std::string& OperatingSystem() {
    static const std::string description =
        fmt::format("Linux {} {}", Kernel().release, Adopt(g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME)));
    return description;
}

const std::string& Model() {
    static const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    static const std::string model = product.empty() ? Kernel().machine : product;
    return model;
}

Reachability GetReachability() {
    auto best = Reachability::None;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, ReachabilityThrough(*link));
    freeifaddrs(links);
    return best;
}

int SystemMemoryMegabytes() {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / MEGABYTE);
}

int64_t UsedMemoryBytes() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

int64_t HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

float BatteryLevel() {
    const std::string percent = BatteryValue("capacity");
    return percent.empty() ? -1 : std::strtof(percent.c_str(), nullptr) / 100;
}

BatteryStatus GetBatteryStatus() {
    const std::string status = BatteryValue("status");
    if (status == "Not charging") return BatteryStatus::NotCharging;
    return ParseEnum<BatteryStatus>(status).value_or(BatteryStatus::Unknown);
}

void SetDesktopServices(DesktopServices services) {
    state.desktop = std::move(services);
}

std::string Clipboard() {
    return state.desktop.readClipboard ? state.desktop.readClipboard() : state.clipboard;
}

void SetClipboard(const std::string& text) {
    state.clipboard = text;
    if (state.desktop.writeClipboard) state.desktop.writeClipboard(text);
}

void OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url.substr(0, url.find('?')));
    if (state.desktop.openUrl) state.desktop.openUrl(url);
}

void OpenAppSettings() {
    const auto folder = std::filesystem::absolute(AppOptions::Current().ConfigFolder());
    std::error_code error;
    if (state.desktop.openUrl) std::filesystem::create_directories(folder, error);
    OpenUrl(Adopt(g_filename_to_uri(folder.c_str(), nullptr, nullptr)));
}

ProcessResult RunProcess(const std::vector<std::string>& arguments) {
    std::vector<gchar*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<gchar*>(argument.c_str()));
    argv.push_back(nullptr);

    gchar* output = nullptr;
    gchar* errors = nullptr;
    gint status = 0;
    GError* failure = nullptr;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors, &status,
                      &failure)) {
        const std::string reason = failure ? failure->message : "No program to start";
        g_clear_error(&failure);
        throw std::runtime_error(reason);
    }
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_EXIT_BASE + WTERMSIG(status);
    return {exitCode, Adopt(output), Adopt(errors)};
}

void SetCrashCapture(bool enabled) {
    rlimit limit{};
    getrlimit(RLIMIT_CORE, &limit);
    static const rlim_t inherited = limit.rlim_cur;
    limit.rlim_cur = enabled ? inherited : 0;
    setrlimit(RLIMIT_CORE, &limit);
}

void RequestMicrophonePermission(const std::function<void()>& onGranted, const std::function<void()>&) {
    if (onGranted) onGranted();
}

}  // namespace Velquor::Device
