#pragma once

// Endpoints run on the workers, never on the I/O threads that hold the connections.

#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <exception>
#include <optional>

#include "server/http/Activity.h"
#include "server/http/Router.h"

namespace Velquor::Server::Listening {

/// Runs `job` on a worker and resumes the connection on its own executor with what it returns: one hop there and one
/// back. (A coroutine spawned on the workers would take a second turn through their queue before it resumes the
/// connection.)
template <class Result, class Job, class Token>
auto OnWorker(asio::thread_pool& workers, Activity& activity, Job job, Token&& token) {
    return asio::async_initiate<Token, void(std::exception_ptr, Result)>(
        [&workers, &activity](auto handler, Job job) {
            auto work = asio::make_work_guard(asio::get_associated_executor(handler));
            asio::post(workers, [&activity, job = std::move(job), handler = std::move(handler),
                                 work = std::move(work)]() mutable {
                std::exception_ptr error;
                Result result;
                activity.Begin();
                try {
                    result = std::move(job)();
                } catch (...) {
                    error = std::current_exception();
                }
                activity.End();
                const auto executor = work.get_executor();
                work.reset();
                asio::post(executor, [handler = std::move(handler), error, result = std::move(result)]() mutable {
                    std::move(handler)(error, std::move(result));
                });
            });
        },
        token, std::move(job));
}

/// Runs the endpoint on a worker.
template <class Token>
auto Answer(asio::thread_pool& workers, Activity& activity, const Router& router, Request request, Token&& token) {
    return OnWorker<Response>(
        workers, activity,
        [&router, request = std::move(request)]() mutable { return router.Handle(std::move(request)); }, token);
}

/// Whether the route refuses the request from its head, on a worker: its credential is in the database.
template <class Token>
auto Check(asio::thread_pool& workers, Activity& activity, const Router& router, Request head, Token&& token) {
    return OnWorker<std::optional<Response>>(
        workers, activity, [&router, head = std::move(head)]() mutable { return router.Refusal(std::move(head)); },
        token);
}

}  // namespace Velquor::Server::Listening
