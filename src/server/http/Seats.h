#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Velquor::Server::Listening {

/// A connection that the listener may end to make room for a new one.
class Held : public std::enable_shared_from_this<Held> {
public:
    /// `holdsTls` for one that has its TLS state, which it may also be ended to make room for.
    explicit Held(bool holdsTls = false) : _holdsTls(holdsTls) {}
    virtual ~Held() = default;

    /// Ends it soon, from any thread, if it may still be ended then.
    virtual void End() = 0;

private:
    friend class Seats;
    struct Listed {
        std::weak_ptr<Held> held;
        /// When it came to its stage.
        std::chrono::steady_clock::time_point since;
    };
    /// Where it is in the seats' lists while it may be ended, under their lock: among all, and among those with TLS
    /// state.
    std::list<Listed>::iterator _place;
    std::list<Listed>::iterator _tlsPlace;
    int _stage = -1;
    const bool _holdsTls;
};

/// The connections that the server holds at once, which the descriptors it may open bound. When they are all taken, a
/// new connection takes the place of the one that has waited longest for the first record of its TLS handshake, or
/// else for the rest of it, or else of the one that has waited longest for a head (idle since its last reply, or since
/// it connected, or dropping what comes after its last reply), or else of the one whose reply has made no progress the
/// longest, or else of the one that has been reading a body the longest: so however many a program leaves idle, half
/// open, slow or unread, the newest is always taken. One that has waited for its first record or its head for less
/// than `JUST_COME` has had no time to send it, and comes after all of those, the one at its stage the longest first
/// whatever its stage, so that one that came a moment ago outlasts a flood that came before it: a new connection may
/// rather wait a moment for another. When every connection has its request at work or its reply on the way, none may be
/// had. A new connection whose TLS state finds no room in the budget makes room in the same order among those that have
/// TLS state.
class Seats {
public:
    /// Its room, as long as it is held.
    class Seat {
    public:
        Seat() = default;
        explicit Seat(Seats* seats) : _seats(seats) {}
        Seat(Seat&& other) noexcept : _seats(std::exchange(other._seats, nullptr)) {}
        Seat& operator=(Seat&& other) noexcept {
            std::swap(_seats, other._seats);
            return *this;
        }
        ~Seat() {
            if (_seats) _seats->_taken.fetch_sub(1);
        }

    private:
        Seats* _seats = nullptr;
    };

    /// Those that may be ended to make room, in the order in which they are. `Greeting` is a connection to a port that
    /// speaks TLS whose handshake's first record has not come whole, as a client's does at once; `Handshaking` one
    /// whose handshake waits for the client's part of it, which a flood of hellos never sends, and which comes before
    /// those that have made theirs and wait for a head; `Stalled` a reply that has made no progress for a while, as its
    /// reader takes nothing.
    enum class Stage { Greeting, Handshaking, Waiting, Stalled, Reading };

    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration JUST_COME = std::chrono::seconds(1);

    /// `now` tells the time, which tests may set.
    explicit Seats(size_t most, Clock::time_point (*now)() = Clock::now) : _most(most), _now(now) {}

    /// From the thread that accepts. None when no seat may be had now. Unless `mayEndJustCome`, none is made by ending
    /// one that has only just come: the new connection may then wait a moment for one that has had its chance.
    std::optional<Seat> Take(bool mayEndJustCome = true) {
        if (_taken.load() >= _most) {
            // What is ended gives its seat back a moment later, so it may be taken now, though never far beyond.
            if (_taken.load() >= _most + ENDING || !EndLongestWaiting(_lists, mayEndJustCome)) return std::nullopt;
        }
        _taken.fetch_add(1);
        return Seat(this);
    }

    /// Whether connections that were ended to make room are still going, so that a seat is free in a moment.
    bool IsEnding() const { return _taken.load() > _most; }

    /// Ends the connection with TLS state that has waited longest, for the TLS state of a new one. False when none may
    /// be ended.
    bool EndForTls() { return EndLongestWaiting(_tlsLists, true); }

    /// The connection is at that stage from now on, unless it was already.
    void Enter(Held& held, Stage stage) {
        const std::lock_guard lock(_mutex);
        if (held._stage == static_cast<int>(stage)) return;
        Unlist(held);
        held._stage = static_cast<int>(stage);
        const Held::Listed listed{held.weak_from_this(), _now()};
        auto& list = _lists[held._stage];
        held._place = list.insert(list.end(), listed);
        if (!held._holdsTls) return;
        auto& tlsList = _tlsLists[held._stage];
        held._tlsPlace = tlsList.insert(tlsList.end(), listed);
    }

    void Leave(Held& held) {
        const std::lock_guard lock(_mutex);
        Unlist(held);
    }

private:
    /// How far beyond `_most` the connections being ended may take the count.
    static constexpr size_t ENDING = 32;
    static constexpr Clock::duration GREETING_HEAD_START = std::chrono::milliseconds(250);

    static constexpr size_t STAGES = 5;
    /// Greeting, Handshaking and Waiting: those that wait for their client to send.
    static constexpr size_t SENDING_STAGES = static_cast<size_t>(Stage::Waiting) + 1;
    using Lists = std::array<std::list<Held::Listed>, STAGES>;

    void Unlist(Held& held) {
        if (held._stage < 0) return;
        _lists[held._stage].erase(held._place);
        if (held._holdsTls) _tlsLists[held._stage].erase(held._tlsPlace);
        held._stage = -1;
    }

    bool EndLongestWaiting(Lists& lists, bool mayEndJustCome) {
        std::shared_ptr<Held> longest;
        {
            const std::lock_guard lock(_mutex);
            const auto cameBefore = _now() - JUST_COME;
            for (size_t stage = 0; stage < STAGES && !longest; ++stage) {
                const bool waitsToSend = stage < SENDING_STAGES;
                for (const auto& [held, since] : lists[stage]) {
                    if (waitsToSend && since > cameBefore) break;
                    // One that is going away already leaves its place as it goes.
                    if ((longest = held.lock())) break;
                }
            }
            // Those that have only just come, last of all, and among them the one that has been at its stage the
            // longest, whatever the stage: one that came a moment ago and has yet to send its first record is the one
            // that has had the least chance of all.
            if (!longest && mayEndJustCome) longest = LongestJustCome(lists);
            if (!longest) return false;
            Unlist(*longest);
        }
        longest->End();
        return true;
    }

    /// Under the lock: of those waiting to send that have only just come, the one at its stage the longest; at the
    /// same time, the one at the earlier stage. One that has yet to send its first record whole counts as having
    /// waited `GREETING_HEAD_START` longer, as a client sends it at once: so a connection that has moved on to its
    /// handshake outlasts a flood of cut ones that keep coming, and one taken a moment ago outlasts the handshakes of
    /// a flood that came before it.
    static std::shared_ptr<Held> LongestJustCome(const Lists& lists) {
        std::shared_ptr<Held> longest;
        Clock::time_point longestSince{};
        for (size_t stage = 0; stage < SENDING_STAGES; ++stage) {
            for (const auto& [held, came] : lists[stage]) {
                const auto since = stage == static_cast<size_t>(Stage::Greeting) ? came - GREETING_HEAD_START : came;
                if (longest && since >= longestSince) break;
                if (auto each = held.lock()) {
                    longest = std::move(each);
                    longestSince = since;
                    break;
                }
            }
        }
        return longest;
    }

    const size_t _most;
    Clock::time_point (*const _now)();
    std::atomic<size_t> _taken = 0;
    std::mutex _mutex;
    /// By stage, the longest at it first: all of them, and those with TLS state.
    Lists _lists;
    Lists _tlsLists;
};

}  // namespace Velquor::Server::Listening
