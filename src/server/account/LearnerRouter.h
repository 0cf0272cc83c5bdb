#pragma once

// Adds endpoints that keep no state of their own: plain functions from the caller and a record to a record.
//
//   UnlockLevelResponseDto UnlockLevel(Learner& learner, const UnlockLevelDto& body);
//   router.Post("/gameMenu/unlockLevel", UnlockLevel);
//
// An endpoint that is called without an account takes `const Services&` in place of the learner. After that it may ask
// for the `const Request&`, the record, or both.
//
// Work that would hold up everyone, such as decoding a picture, is done first by a function of the request alone,
// beside the other endpoints and outside any transaction; the endpoint then runs on its result in a transaction of its
// own.
//
//   CheckedPicture Check(const Request& request);
//   UploadProfilePictureResponseDto Upload(Learner& learner, const CheckedPicture& picture);
//   router.Post("/gameMenu/uploadProfilePicture", Check, Upload);

#include "server/account/Learner.h"
#include "server/http/Router.h"

namespace Velquor::Server {

class LearnerRouter {
public:
    LearnerRouter(Router& router, const Services& services) : _router(router), _services(services) {}

    template <class Reply, class Caller, class... Arguments>
    void Add(std::string method, std::string path, Reply (*endpoint)(Caller&, const Arguments&...),
             RouteOptions options = {}) {
        constexpr bool NEEDS_ACCOUNT = std::is_same_v<Caller, Learner>;
        options.needsAccount = NEEDS_ACCOUNT;
        const auto handler = [services = _services, endpoint](const Request& request) {
            if constexpr (NEEDS_ACCOUNT) {
                Learner learner(services, request.accountId, request.origin);
                return Respond(endpoint(learner, Argument<Arguments>(request)...));
            } else {
                return Respond(endpoint(services, Argument<Arguments>(request)...));
            }
        };
        _router.Add(std::move(method), std::move(path), handler, options);
    }

    template <class Reply, class Prepared, class... Arguments>
    void Add(std::string method, std::string path, Prepared (*prepare)(const Request&),
             Reply (*endpoint)(Learner&, const Prepared&, const Arguments&...), RouteOptions options = {}) {
        options.needsAccount = true;
        options.isConcurrent = true;
        const auto handler = [services = _services, prepare, endpoint](const Request& request) {
            const Prepared prepared = prepare(request);
            Transaction transaction(services.database);
            Learner learner(services, request.accountId, request.origin);
            Response response = Respond(endpoint(learner, prepared, Argument<Arguments>(request)...));
            transaction.Commit();
            return response;
        };
        _router.Add(std::move(method), std::move(path), handler, options);
    }

    template <class Endpoint>
    void Post(std::string path, Endpoint endpoint, RouteOptions options = {}) {
        Add("POST", std::move(path), endpoint, options);
    }

    template <class Prepare, class Endpoint>
        requires std::is_invocable_v<Prepare, const Request&>
    void Post(std::string path, Prepare prepare, Endpoint endpoint, RouteOptions options = {}) {
        Add("POST", std::move(path), prepare, endpoint, options);
    }

private:
    template <class Wanted>
    static decltype(auto) Argument(const Request& request) {
        if constexpr (std::is_same_v<Wanted, Request>) {
            return request;
        } else {
            return request.Read<Wanted>();
        }
    }

    static Response Respond(Response response) { return response; }

    template <class Record>
    static Response Respond(const Record& record) {
        return {.body = ToJson(record)};
    }

    Router& _router;
    Services _services;
};

}  // namespace Velquor::Server
