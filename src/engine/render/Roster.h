#pragma once

#include <vector>

namespace Velquor {

/// Lists the running components of one kind, in no particular order, so that drawing need not walk the scene.
/// A component holds one as a member, and joins while it is enabled.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return List().members; }

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() { Leave(); }

    void Join(T* member) {
        Leave();
        _index = List().members.size();
        List().members.push_back(member);
        List().places.push_back(this);
    }

    void Leave() {
        if (_index == ABSENT) return;
        auto& [members, places] = List();
        members[_index] = members.back();
        places[_index] = places.back();
        places[_index]->_index = _index;
        members.pop_back();
        places.pop_back();
        _index = ABSENT;
    }

private:
    static constexpr size_t ABSENT = ~size_t{0};

    struct Lists {
        std::vector<T*> members;
        std::vector<Roster*> places;
    };

    /// Never destroyed, because a static may own the last member.
    static Lists& List() {
        static Lists& lists = *new Lists;
        return lists;
    }

    size_t _index = ABSENT;
};

}  // namespace Velquor
