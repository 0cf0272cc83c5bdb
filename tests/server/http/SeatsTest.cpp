#include "server/http/Seats.h"

#include <deque>
#include <string>
#include <vector>

namespace Velquor::Server::Listening {
namespace {

using Stage = Seats::Stage;

/// The seats' time, which a test moves on.
Seats::Clock::time_point now = Seats::Clock::now();
Seats::Clock::time_point Now() {
    return now;
}

/// A connection that notes when it is ended.
class Fake : public Held {
public:
    Fake(std::string name, std::vector<std::string>& ended, bool holdsTls = false)
        : Held(holdsTls), _name(std::move(name)), _ended(ended) {}
    void End() override { _ended.push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>& _ended;
};

class ServerSeats : public testing::Test {
protected:
    Fake& Make(const std::string& name, bool holdsTls = false) {
        return *held.emplace_back(std::make_shared<Fake>(name, ended, holdsTls));
    }

    std::vector<std::string> ended;
    std::deque<std::shared_ptr<Fake>> held;
    Seats seats{2, Now};
    std::deque<Seats::Seat> taken;
};

TEST_F(ServerSeats, ANewConnectionEndsTheLongestAtTheFirstStageThatHasOneAndNeverOneAtWork) {
    for (int count = 0; count < 2; ++count) taken.push_back(*seats.Take());
    // Listed in an order unlike that of their stages, and one at work that is never listed.
    const struct {
        const char* name;
        Stage stage;
    } listed[] = {{"reading", Stage::Reading},   {"stalled", Stage::Stalled},         {"waiting", Stage::Waiting},
                  {"greeting", Stage::Greeting}, {"handshaking", Stage::Handshaking}, {"stalled 2", Stage::Stalled},
                  {"waiting 2", Stage::Waiting}};
    for (const auto& [name, stage] : listed) seats.Enter(Make(name), stage);
    Make("at work");
    // One that has moved on takes its place at the end of its new stage.
    Fake& movedOn = Make("moved on");
    seats.Enter(movedOn, Stage::Greeting);
    seats.Enter(movedOn, Stage::Waiting);
    // Those that have only just come to wait for their first record or their head come after all others; one that
    // stays at its stage keeps its time there.
    now += Seats::JUST_COME;
    seats.Enter(Make("waiting just come"), Stage::Waiting);
    seats.Enter(Make("handshaking just come"), Stage::Handshaking);
    seats.Enter(Make("greeting just come"), Stage::Greeting);
    seats.Enter(movedOn, Stage::Waiting);

    // What is ended gives its seat back a moment later, so only a few may be taken beyond the most.
    for (int count = 0; count < 11; ++count) {
        auto seat = seats.Take();
        ASSERT_TRUE(seat) << count;
        taken.push_back(std::move(*seat));
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"greeting", "handshaking", "waiting", "waiting 2", "moved on", "stalled",
                                               "stalled 2", "reading", "greeting just come", "handshaking just come",
                                               "waiting just come"}));
    EXPECT_FALSE(seats.Take());
    EXPECT_EQ(ended.size(), 11u);
}

TEST_F(ServerSeats, ANewConnectionThatMayWaitEndsNoneThatHasOnlyJustCome) {
    const auto take = [&](bool mayEndJustCome) {
        auto seat = seats.Take(mayEndJustCome);
        if (seat) taken.push_back(std::move(*seat));
        return seat.has_value();
    };
    for (int count = 0; count < 2; ++count) ASSERT_TRUE(take(false));
    seats.Enter(Make("waiting just come"), Stage::Waiting);
    seats.Enter(Make("greeting just come"), Stage::Greeting);
    EXPECT_FALSE(take(false));
    EXPECT_TRUE(ended.empty());
    // Once they have had their chance they are ended like any other; one that has only just come is ended only for a
    // connection that may not wait.
    now += Seats::JUST_COME;
    seats.Enter(Make("stalled"), Stage::Stalled);
    seats.Enter(Make("greeting new"), Stage::Greeting);
    for (int count = 0; count < 3; ++count) ASSERT_TRUE(take(false)) << count;
    EXPECT_FALSE(take(false));
    EXPECT_TRUE(take(true));
    EXPECT_EQ(ended, (std::vector<std::string>{"greeting just come", "waiting just come", "stalled", "greeting new"}));
}

TEST_F(ServerSeats, AmongThoseThatHaveOnlyJustComeTheOneLongestAtItsStageIsEndedWhateverItsStage) {
    for (int count = 0; count < 2; ++count) taken.push_back(*seats.Take());
    // A flood's handshakes came a moment before a connection that has yet to send its first record, and before one
    // that has made its handshake and waits for its head.
    seats.Enter(Make("handshaking"), Stage::Handshaking);
    now += Seats::JUST_COME / 4;
    seats.Enter(Make("handshaking later"), Stage::Handshaking);
    now += Seats::JUST_COME * 7 / 20;
    seats.Enter(Make("greeting newest"), Stage::Greeting);
    seats.Enter(Make("waiting newest"), Stage::Waiting);
    now += Seats::JUST_COME * 3 / 20;
    for (int count = 0; count < 4; ++count) {
        auto seat = seats.Take();
        ASSERT_TRUE(seat) << count;
        taken.push_back(std::move(*seat));
    }
    // At the same time, the earlier stage first.
    EXPECT_EQ(ended,
              (std::vector<std::string>{"handshaking", "handshaking later", "greeting newest", "waiting newest"}));
}

TEST_F(ServerSeats, AmongThoseThatHaveOnlyJustComeOneWithoutItsFirstRecordCountsAsHavingWaitedLonger) {
    for (int count = 0; count < 2; ++count) taken.push_back(*seats.Take());
    // The app's handshake, behind which a flood of cut handshakes keeps coming.
    seats.Enter(Make("handshaking"), Stage::Handshaking);
    now += Seats::JUST_COME / 8;
    seats.Enter(Make("greeting later"), Stage::Greeting);
    now += Seats::JUST_COME / 8;
    taken.push_back(*seats.Take());
    EXPECT_EQ(ended, (std::vector<std::string>{"greeting later"}));
}

TEST_F(ServerSeats, TlsStateIsMadeRoomForAmongThoseThatHaveItAlone) {
    seats.Enter(Make("plain waiting"), Stage::Waiting);
    seats.Enter(Make("tls reading", true), Stage::Reading);
    Fake& left = Make("tls left", true);
    seats.Enter(left, Stage::Waiting);
    seats.Enter(Make("tls waiting", true), Stage::Waiting);
    seats.Leave(left);
    // Gone without leaving: its place is skipped.
    seats.Enter(Make("tls gone", true), Stage::Waiting);
    held.pop_back();
    Make("tls at work", true);
    now += Seats::JUST_COME;

    EXPECT_TRUE(seats.EndForTls());
    EXPECT_TRUE(seats.EndForTls());
    EXPECT_FALSE(seats.EndForTls());
    EXPECT_EQ(ended, (std::vector<std::string>{"tls waiting", "tls reading"}));
    // Those ended are no longer listed for a seat either.
    taken.push_back(*seats.Take());
    taken.push_back(*seats.Take());
    ASSERT_TRUE(seats.Take());
    EXPECT_EQ(ended.back(), "plain waiting");
}

}  // namespace
}  // namespace Velquor::Server::Listening
