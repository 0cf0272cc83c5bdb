/*
 * Runs the transfers with libcurl's multi interface on one background thread. Start wraps a
 * request and its listener in a Transfer, queues it under a mutex and wakes the thread; the thread
 * moves it into its own map, drives it, and reports data and the end to the listener. `_running`
 * belongs to that thread alone, so only `_queued` needs the lock. Wake cuts the poll short, so
 * that new transfers and aborts need not wait it out.
 */
#include "engine/net/HttpTransport.h"

#include <curl/curl.h>

#include "engine/core/Build.h"

namespace Velquor {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr long MAX_CONNECTIONS = 64;
constexpr int IDLE_POLL_MILLISECONDS = 1000;

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

std::string FirstLine(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

/// A proxy cannot reach a server on this machine.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    // A lone star turns the proxy off for every host; joined into a list it would lose that
    // meaning.
    if (configured && std::string_view(configured) == "*") return configured;
    return fmt::format("localhost,127.0.0.1,::1,{}", configured ? configured : "");
}

// One request on its own easy handle. The handle keeps pointers to this object, the body, the
// header list and the form, so a Transfer must stay at one address while it runs.
class Transfer {
public:
    Transfer(HttpRequest request, std::shared_ptr<TransferListener> listener)
        : _request(std::move(request)), _listener(std::move(listener)) {
        SetConnection();
        SetBody();
        SetHeaders();
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Write);
        Set(CURLOPT_WRITEDATA, this);
    }

    CURL* Handle() const { return _easy.get(); }
    bool WantsAbort() const { return _listener->WantsAbort(); }

    void End(CURLcode code) {
        if (code != CURLE_OK) return _listener->OnEnd({.error = ErrorText(code)});
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _listener->OnEnd({.status = static_cast<int>(status)});
    }

private:
    // The option call is variadic and converts nothing: numbers must arrive as long or curl_off_t,
    // hence the 1L and the casts.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    /// Asks for no compression, since a compressing server holds back the chunks of a streamed reply.
    void SetConnection() {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The usual way to name other authorities than the system's, which the library does not read by itself.
        if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities)
            Set(CURLOPT_CAINFO, authorities);
        Set(CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
        // Keeps a request that began over https from being redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_USERAGENT, fmt::format("Velquor/{}", Build::Version()).c_str());
    }

    void SetBody() {
        if (_request.form) {
            SetForm(*_request.form);
        } else if (_request.method != "GET") {
            // Setting these fields turns the request into a POST, and the library does not copy
            // the bytes, so `_request` must outlive the transfer. The explicit size lets the body
            // hold zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        }
        // Other verbs replace the word POST, so a PUT still sends the body set above. A form under
        // the default GET goes out as POST.
        if (_request.method != "GET" && _request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }

    /// The library escapes quotes and line breaks in names, but not in a content type.
    void SetForm(const HttpForm& form) {
        _form.reset(curl_mime_init(Handle()));
        for (const auto& [name, value] : form.fields) AddPart(name, value);
        curl_mimepart* file = AddPart(form.fileField, form.fileBytes);
        curl_mime_filename(file, form.fileName.c_str());
        curl_mime_type(file, FirstLine(form.fileContentType).c_str());
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    curl_mimepart* AddPart(const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(_form.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    void SetHeaders() {
        // A form brings its own content type with the boundary, which must not be removed. A plain
        // body would otherwise be labelled as a URL-encoded form.
        bool hasContentType = _request.form.has_value();
        for (const auto& [name, value] : _request.headers) {
            AddHeader(FirstLine(name + ": " + value));
            hasContentType |= curl_strequal(name.c_str(), "Content-Type") != 0;
        }
        // A header without a value takes away the one that the library would add.
        if (!hasContentType) AddHeader("Content-Type:");
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static size_t Write(char* bytes, size_t, size_t count, void* transfer) {
        // Any count other than the one offered makes the library fail the transfer.
        return static_cast<Transfer*>(transfer)->Receive({bytes, count}) ? count : 0;
    }

    bool Receive(std::string_view bytes) {
        if (bytes.empty()) return true;
        if (_received == 0) {
            curl_off_t length = -1;
            curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            if (length >= 0) _listener->OnContentLength(length);
        }
        _received += bytes.size();
        // A reply of exactly the limit passes; the chunk that exceeds it is never handed on.
        if (_received > _request.maxReplyBytes) return false;
        _listener->OnData(bytes);
        return true;
    }

    std::string ErrorText(CURLcode code) const {
        switch (code) {
            case CURLE_COULDNT_CONNECT:
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY: return std::string(HttpResult::CANNOT_CONNECT);
            case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
            case CURLE_ABORTED_BY_CALLBACK: return std::string(HttpResult::ABORTED);
            // A refused chunk surfaces as a write error, so the byte count tells the real cause.
            default: return _received > _request.maxReplyBytes ? "Reply too large" : curl_easy_strerror(code);
        }
    }

    HttpRequest _request;
    std::shared_ptr<TransferListener> _listener;
    size_t _received = 0;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    std::unique_ptr<curl_mime, FreeWith<curl_mime_free>> _form;
    // Declared last and so destroyed first, while the headers, form and body it points to still
    // exist.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy{curl_easy_init()};
};

class Transport {
public:
    static Transport& Instance() {
        static Transport transport;
        return transport;
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(_mutex);
        _queued.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(_multi.get()); }

private:
    Transport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, MAX_CONNECTIONS);
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Run(const std::stop_token& stop) {
        const std::stop_callback wakeToStop(stop, [this] { Wake(); });
        // Finished transfers are ended before aborted ones, so a complete reply wins over a late
        // abort. A wake that arrives outside the poll makes the next poll return at once, so none
        // is lost.
        while (!stop.stop_requested()) {
            AdoptQueued();
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            EndFinished();
            EndAborted();
            curl_multi_poll(_multi.get(), nullptr, 0, IDLE_POLL_MILLISECONDS, nullptr);
        }
        for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi.get(), handle);
    }

    void AdoptQueued() {
        const std::scoped_lock lock(_mutex);
        for (auto& transfer : std::exchange(_queued, {})) {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(_multi.get(), handle);
            _running[handle] = std::move(transfer);
        }
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // Both values are copied into parameters, because removing the handle invalidates the
            // message.
            if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
        }
    }

    void EndAborted() {
        for (auto next = _running.begin(); next != _running.end();) {
            // Steps on first, since End takes the current entry out of the map.
            const auto& [handle, transfer] = *next++;
            if (transfer->WantsAbort()) End(handle, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void End(CURL* handle, CURLcode code) {
        curl_multi_remove_handle(_multi.get(), handle);
        // The extracted node keeps the transfer alive until its listener has heard the end, then
        // frees it.
        _running.extract(handle).mapped()->End(code);
    }

    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> _multi;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _queued;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    // Joined first on destruction, while the members it uses still exist.
    std::jthread _thread;
};

}  // namespace

void HttpTransport::Start(HttpRequest request, std::shared_ptr<TransferListener> listener) {
    Transport::Instance().Start(std::make_unique<Transfer>(std::move(request), std::move(listener)));
}

void HttpTransport::Wake() {
    Transport::Instance().Wake();
}

}  // namespace Velquor
