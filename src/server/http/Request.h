#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/wire/Wire.h"
#include "server/http/HttpError.h"
#include "server/http/WaitingLine.h"

namespace Velquor::Server {

struct Request {
    std::string method;
    std::string path;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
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
