/*
 * Builds and searches the table of where a record's members lie, as offsets from the start of a
 * sample, so that one table serves every instance of the type.
 */
#include "records/wire/Shape.h"

#include <strings.h>

#include "engine/core/NameList.h"

namespace VelquorShared::Wire {

void Layout::Add(std::string_view names, std::initializer_list<Slot> slots) {
    const Slot* slot = slots.begin();
    for (const std::string_view name : Velquor::SplitNameList(names)) {
        // The slots point into the sample. Names and slots advance in step, so there must be as
        // many of one as of the other.
        const auto offset = static_cast<const char*>(slot->address) - static_cast<const char*>(_sample);
        _members.push_back({name, offset, slot->shape});
        ++slot;
    }
}

const Layout::Member* Layout::Find(std::string_view name, size_t expected) const {
    for (size_t tried = 0; tried < _members.size(); ++tried) {
        // Wraps round: with three members, a start of 4 tries 1, 2, 0. With none, the loop is not
        // entered and nothing is divided by zero.
        const Member& member = _members[(expected + tried) % _members.size()];
        if (member.name.size() == name.size() && strncasecmp(member.name.data(), name.data(), name.size()) == 0) {
            return &member;
        }
    }
    return nullptr;
}

void Layout::MarkDerived(std::string_view names) {
    for (const std::string_view name : Velquor::SplitNameList(names)) {
        for (Member& member : _members) member.isDerived |= member.name == name;
    }
}

}  // namespace VelquorShared::Wire
