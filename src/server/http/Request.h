#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/wire/Wire.h"
#include "server/http/HttpError.h"
#include "server/http/WaitingLine.h"

namespace Velquor::Server {

/// A request's header fields, by name in lower case, held in one block: a head costs about what it took to send,
/// however many fields it has. Of a name given twice the last counts.
class Headers {
public:
    Headers() = default;
    Headers(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

    /// After those before it, so that it hides any of the same name; `name` in any case.
    void Add(std::string_view name, std::string_view value);

    /// Lets go of the room that adding them one at a time left over, so that they take one block of their size.
    void ShrinkToFit() { _text.shrink_to_fit(); }

    std::optional<std::string_view> Find(std::string_view lowerCaseName) const;
    /// Of each field of that name, in the order they came.
    std::vector<std::string_view> FindAll(std::string_view lowerCaseName) const;
    /// What they hold in memory.
    size_t Bytes() const { return _text.capacity(); }

private:
    /// Each field as its name, a NUL, its value and a NUL: neither may hold a NUL.
    std::string _text;
};

struct Request {
    std::string method;
    std::string path;
    Headers headers;
    std::string body;
    /// The text fields of a multipart form, and its part "File".
    FormFields fields;
    std::optional<std::string> file;
    /// As sent, or as announced when that is too large. Beyond what the route takes nothing is kept.
    size_t size = 0;
    /// The server's own address, such as "http://127.0.0.1:8080".
    std::string origin;
    /// The caller, on routes that need an account.
    int64_t accountId = 0;
    /// Its place in the waiting line of its route, if that has one, from when its credential and body are in until it
    /// is answered.
    WaitingLine::Place place;

    /// Empty when it was not sent.
    std::string Header(const std::string& lowerCaseName) const;
    std::string BearerToken() const;

    /// The record in the JSON body or in the form's fields. Refuses the request when it does not fit.
    template <class Record>
    Record Read() const {
        std::string error;
        auto record = file ? FromFormFields<Record>(fields, &error) : FromJson<Record>(body, &error);
        if (!record) throw HttpError::BadRequest(error);
        return std::move(*record);
    }
};

struct Response {
    static constexpr const char* JSON = "application/json; charset=utf-8";

    int status = 200;
    std::string contentType = JSON;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    static Response From(const HttpError& error);
};

}  // namespace Velquor::Server
