#include "engine/device/SecretStore.h"

#include <libsecret/secret.h>

#include <condition_variable>

#include "engine/core/Log.h"
#include "engine/device/ValueFile.h"

namespace Velquor::SecretStore {
namespace {

/// Long enough to type a password into the keyring's unlock dialog.
constexpr std::chrono::seconds KEYRING_PATIENCE{30};

std::filesystem::path path;
ValueFile::Values secrets;
bool usesKeyring = false;

/// All secrets share one keyring item.
const SecretSchema* Schema() {
    static const SecretSchema* schema = secret_schema_new("app.velquor.Credentials", SECRET_SCHEMA_NONE, "application",
                                                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

/// Asked first, because the library would otherwise try to start a bus of its own.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

/// Runs a blocking keyring call with a time limit. After one failure the keyring is left alone for this run.
bool AskKeyring(const std::function<void(GCancellable*, GError**)>& call) {
    if (!usesKeyring) return false;
    const std::unique_ptr<GCancellable, void (*)(gpointer)> cancellable(g_cancellable_new(), g_object_unref);
    const std::jthread watchdog([&](const std::stop_token& answered) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, answered, KEYRING_PATIENCE, [] { return false; });
        if (!answered.stop_requested()) g_cancellable_cancel(cancellable.get());
    });
    GError* error = nullptr;
    call(cancellable.get(), &error);
    if (!error) return true;
    Log::Warning("No keyring ({}); keeping credentials in {}", error->message, path.string());
    g_error_free(error);
    usesKeyring = false;
    return false;
}

ValueFile::Values ReadKeyring() {
    ValueFile::Values values;
    AskKeyring([&](GCancellable* cancellable, GError** error) {
        gchar* text = secret_password_lookup_sync(Schema(), cancellable, error, "application", "velquor", nullptr);
        if (text) values = ValueFile::Decode(text).value_or(values);
        secret_password_free(text);
    });
    return values;
}

bool WriteKeyring() {
    return AskKeyring([](GCancellable* cancellable, GError** error) {
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Velquor sign-in",
                                   ValueFile::Encode(secrets).c_str(), cancellable, error, "application", "velquor",
                                   nullptr);
    });
}

/// The file exists only while it is newer than what the keyring holds.
void Store() {
    std::error_code error;
    if (WriteKeyring()) {
        std::filesystem::remove(path, error);
    } else if (!path.empty()) {
        ValueFile::Save(path, secrets);
    }
}

}  // namespace

void Open(std::filesystem::path fallbackFile, Keyring keyring) {
    path = std::move(fallbackFile);
    usesKeyring = keyring == Keyring::WhenRunning && HasSessionBus();
    std::error_code error;
    secrets = std::filesystem::exists(path, error) ? ValueFile::Load(path) : ReadKeyring();
}

std::string Get(std::string_view key) {
    return ValueFile::ValueOr(secrets, key, std::string());
}

void Set(std::string_view key, std::string_view value) {
    if (Get(key) == value) return;
    if (value.empty()) {
        secrets.erase(std::string(key));
    } else {
        secrets[std::string(key)] = std::string(value);
    }
    Store();
}

}  // namespace Velquor::SecretStore
