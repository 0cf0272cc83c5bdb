#pragma once

#include "engine/Engine.h"
#include "engine/net/HttpRequest.h"
#include "records/wire/Wire.h"

namespace Velquor {

/// A request record as it is sent: as JSON, or as a form with one file. By default there is none.
struct Payload {
    std::string typeName;
    std::string json;
    std::optional<HttpForm> form;

    template <class Record>
    static Payload Of(const Record& record) {
        return {.typeName = TypeNameOf(typeid(Record)), .json = ToJson(record)};
    }

    /// A file without bytes, a name or a content type is left out, and the record goes as JSON.
    template <class Record>
    static Payload WithFile(const Record& record, std::span<const uint8_t> bytes, std::string fileName,
                            std::string contentType) {
        if (bytes.empty() || fileName.empty() || contentType.empty()) return Of(record);
        return {.typeName = TypeNameOf(typeid(Record)),
                .form = HttpForm{.fields = ToFormFields(record),
                                 .fileField = "File",
                                 .fileName = std::move(fileName),
                                 .fileContentType = std::move(contentType),
                                 .fileBytes = {bytes.begin(), bytes.end()}}};
    }
};

}  // namespace Velquor
