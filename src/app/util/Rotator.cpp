/*
 * Each frame applies one turn for each flag that is set, in table order. At speed 90, a frame of
 * 0.02 seconds with `ForwardY` set turns 1.8 degrees about y.
 */
#include "app/util/Rotator.h"

namespace Velquor {

VQ_REGISTER(Rotator);

void Rotator::Describe(Fields& fields) {
    VQ_FIELDS(fields, speed, ForwardX, ForwardY, ForwardZ, ReverseX, ReverseY, ReverseZ);
}

void Rotator::Update() {
    const std::pair<bool, Vec3> turns[] = {{ForwardX, {1, 0, 0}},  {ForwardY, {0, 1, 0}},  {ForwardZ, {0, 0, 1}},
                                           {ReverseX, {-1, 0, 0}}, {ReverseY, {0, -1, 0}}, {ReverseZ, {0, 0, -1}}};
    for (const auto& [isOn, axis] : turns) {
        if (isOn) Self()->Rotate(axis * speed * Clock::DeltaTime());
    }
}

}  // namespace Velquor
