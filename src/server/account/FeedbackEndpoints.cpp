/*
 * Stores what learners say about sessions and the app, and hands out the questions and messages
 * meant for them. A question is a row of `feedback_requests`: `CheckForRequest` offers the oldest
 * open one for the app's state, then `Respond` or `RateApp` closes it by filling its response or
 * its rating, and a rating may lead on to a follow-up. Messages are fetched and marked as read in
 * separate calls. What passes between calls is kept in the database.
 */
#include "server/account/FeedbackEndpoints.h"

#include "records/feedback/AdminMessages.h"
#include "records/feedback/AppFeedback.h"
#include "records/feedback/PerformanceStats.h"
#include "records/feedback/SessionFeedback.h"
#include "server/account/LearnerRouter.h"
#include "server/http/Checks.h"
#include "server/session/Session.h"

namespace Velquor::Server {
namespace {

constexpr int HIGHEST_APP_RATING = 10;

SendSessionFeedbackResponseDto RateSession(Learner& learner, const SendSessionFeedbackDto& body) {
    // A rating sent without a comment keeps the comment given earlier, because `coalesce` falls
    // back to the stored one.
    learner.database.Execute(
        "UPDATE sessions SET feedback_rating = ?, feedback_comment = coalesce(?, feedback_comment), feedback_at = ? "
        "WHERE uuid = ?",
        CheckRange(body.Rating, -1, 1), body.Comment, DateTime::UtcNow(), Session::Get(learner, body.SessionUuid).uuid);
    // `count` of a column skips NULL, so this is the number of rated sessions, the one above
    // included. With three sessions of which two are rated it gives 2, and rating one of those
    // again leaves it at 2.
    const auto given =
        learner.database.QueryOne("SELECT count(feedback_rating) AS n FROM sessions WHERE account_id = ?", learner.id);
    return {given->Int("n")};
}

/// The app reads only the address that belongs to the request's type.
CheckForFeedbackRequestResponseDto Describe(const Learner& learner, const std::optional<Row>& request) {
    if (!request) return {};
    // The newest request that has a rating, by order of insertion and not by when it was rated: if
    // the first and second of three are rated, the second's rating is given, even if the first was
    // rated later.
    const auto lastRated = learner.database.QueryOne(
        "SELECT rating FROM feedback_requests WHERE account_id = ? AND rating IS NOT NULL ORDER BY rowid DESC LIMIT 1",
        learner.id);
    const std::string url = request->Text("url");
    return {
        request->Text("uuid"), request->As<FeedbackRequestType>("type"),
        RequestFeedbackContext{url, url, url, url, url, lastRated ? lastRated->OptionalInt("rating") : std::nullopt}};
}

// Offering a request changes nothing in its row, so the same one comes back at each check until it
// has a response or a rating. Only then does the next in order of insertion get its turn.
CheckForFeedbackRequestResponseDto CheckForRequest(Learner& learner, const CheckForFeedbackRequestDto& body) {
    return Describe(learner,
                    learner.database.QueryOne("SELECT * FROM feedback_requests WHERE account_id = ? AND app_state = ? "
                                              "AND response IS NULL AND rating IS NULL ORDER BY rowid LIMIT 1",
                                              learner.id, body.State));
}

RespondToFeedbackRequestResponseDto Respond(Learner& learner, const RespondToFeedbackRequestDto& body) {
    const int found =
        learner.database.Execute("UPDATE feedback_requests SET response = ? WHERE uuid = ? AND account_id = ?",
                                 CheckEnum(body.Response, FeedbackRequestResponse::Yes), body.RequestUuid, learner.id);
    // No row changes for an unknown uuid or for another account's request, and both get the same
    // 404.
    if (found == 0) throw HttpError::NotFound("The request is unknown.");
    return {};
}

SendAppFeedbackResponseDto RateApp(Learner& learner, const SendAppFeedbackDto& body) {
    const int found =
        learner.database.Execute("UPDATE feedback_requests SET rating = ? WHERE uuid = ? AND account_id = ?",
                                 CheckRange(body.Rating, 0, HIGHEST_APP_RATING), body.FeedbackRequestUuid, learner.id);
    if (found == 0) throw HttpError::NotFound("The request is unknown.");
    // The follow-up is the request whose `after_uuid` names the one just rated. It is described
    // after the update, so the new rating can already be the last one in its context. Without a
    // follow-up the reply's members stay empty.
    const auto next = Describe(
        learner, learner.database.QueryOne("SELECT * FROM feedback_requests WHERE account_id = ? AND after_uuid = ?",
                                           learner.id, body.FeedbackRequestUuid));
    return {next.FeedbackRequestUuid, next.FeedbackToRequest, next.Context};
}

GetAdminMessageResponseDto GetMessage(Learner& learner, const GetAdminMessageDto& body) {
    // The left join keeps a message that has no session, with its feedback columns NULL. Matching
    // the account in the join as well keeps another learner's feedback out.
    const auto row = learner.database.QueryOne(
        "SELECT m.*, feedback_rating, feedback_comment, feedback_at FROM admin_messages m LEFT JOIN sessions s "
        "ON s.uuid = m.session_uuid AND s.account_id = m.account_id WHERE m.uuid = ? AND m.account_id = ?",
        body.AdminMessageUuid, learner.id);
    if (!row) throw HttpError::NotFound("The message is unknown.");
    AdminMessageGameDto message{.Uuid = row->Text("uuid"),
                                .Message = row->Text("text"),
                                .IsRead = row->Bool("is_read"),
                                .SessionFeedbackRating = row->OptionalInt("feedback_rating"),
                                .SessionFeedbackComment = row->OptionalText("feedback_comment"),
                                .AdminUserName = row->Text("sender"),
                                .AdminEmail = row->Text("email"),
                                .AdminProfilePicture = learner.StaticPicture("profiles/owl.png")};
    if (!row->IsNull("feedback_at")) message.SessionFeedbackCreatedAt = row->Time("feedback_at");
    return {message};
}

MarkAdminMessageAsReadResponseDto MarkAsRead(Learner& learner, const MarkAdminMessageAsReadDto& body) {
    const int found = learner.database.Execute(
        "UPDATE admin_messages SET is_read = 1 WHERE uuid = ? AND account_id = ?", body.AdminMessageUuid, learner.id);
    if (found == 0) throw HttpError::NotFound("The message is unknown.");
    return {};
}

/// Nobody would read them on the learner's own machine, so they are not kept.
SendPerformanceStatsResponseDto AcceptPerformanceStats(Learner&, const SendPerformanceStatsDto&) {
    return {};
}

}  // namespace

// Every function here takes a `Learner&`, so the router asks for an account on all of these
// routes.
void FeedbackEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/sessionFeedback/send", RateSession);
    router.Post("/gameMenu/checkForFeedbackRequest", CheckForRequest);
    router.Post("/gameMenu/respondToFeedbackRequest", Respond);
    router.Post("/gameMenu/sendAppFeedback", RateApp);
    router.Post("/gameMenu/getAdminMessage", GetMessage);
    router.Post("/gameMenu/markAdminMessageAsRead", MarkAsRead);
    router.Post("/session/sendPerformanceStats", AcceptPerformanceStats);
}

}  // namespace Velquor::Server
