#pragma once

// What the app can ask of the machine, and have it do. Whatever only a window knows is plain state here: the window
// feeds it through the setters, and without one it describes a phone. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace Velquor {

VQ_ENUM(DeviceKind, Mobile, Desktop, VR);
VQ_ENUM(Reachability, None, Carrier, LocalNetwork);
VQ_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full);

struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

/// In pixels, with the origin at the bottom left.
struct ScreenArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const ScreenArea&) const = default;
};

/// What the last drawn frame cost.
struct FrameCounters {
    int64_t mainThreadNanoseconds = 0;
    int64_t setPassCalls = 0;
    int64_t drawCalls = 0;
    int64_t batches = 0;
};

struct ProcessResult {
    /// 128 plus the signal's number when a signal ended the process.
    int exitCode = 0;
    std::string output;
    std::string error;
};

/// The desktop's services, installed by the window. Where one is missing, the clipboard is private to the process and
/// links are only logged.
struct DesktopServices {
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
    std::function<void(const std::string&)> openUrl;
};

namespace Device {

constexpr bool IS_EDITOR = false;
constexpr bool IS_ANDROID = false;
constexpr bool IS_IOS = false;

DeviceKind Kind();
void SetKind(DeviceKind kind);

/// In pixels.
ScreenSize GetScreenSize();
void SetScreenSize(ScreenSize size);
/// Unless one was set, whatever gives the screen a phone's diagonal.
float Dpi();
void SetDpi(float dpi);
/// The part of the screen that nothing covers; all of it unless one was set.
ScreenArea SafeArea();
void SetSafeArea(std::optional<ScreenArea> area);
/// In hertz, one for each mode of the display.
const std::vector<double>& RefreshRates();
void SetRefreshRates(std::vector<double> rates);
const std::string& GpuName();
void SetGpuName(std::string name);

/// The frames per second that the loop aims at; -1 follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Written by the loop and the renderer.
FrameCounters& Counters();

/// A lower-case code without region, such as "es". Empty when the system names no language.
std::string SystemLanguage();
/// An empty code gives the choice back to the system.
void SetSystemLanguage(std::string code);

std::string PlatformName();
/// Name and version.
const std::string& OperatingSystem();
const std::string& Model();
Reachability GetReachability();

int SystemMemoryMegabytes();
/// What the process holds in physical memory, and what its heap has reserved.
int64_t UsedMemoryBytes();
int64_t HeapBytes();

/// From 0 to 1, or -1 when unknown.
float BatteryLevel();
BatteryStatus GetBatteryStatus();

void SetDesktopServices(DesktopServices services);
std::string Clipboard();
void SetClipboard(const std::string& text);
/// Hands a web or mailto link to the desktop.
void OpenUrl(const std::string& url);
/// Shows the folder that holds the app's settings.
void OpenAppSettings();
/// Runs a program to its end, without a shell. Blocks, and is safe on any thread. Throws when it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

/// Whether a crash may leave a core dump.
void SetCrashCapture(bool enabled);
/// Linux has no such permission, so the answer is always `onGranted`.
void RequestMicrophonePermission(const std::function<void()>& onGranted, const std::function<void()>& onDenied);

}  // namespace Device
}  // namespace Velquor
