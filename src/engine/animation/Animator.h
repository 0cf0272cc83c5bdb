#pragma once

// A state machine that plays clips, steered through named parameters. Each layer starts in its first state.
//
//   <Animator>
//     <layers><Layer><states>
//       <State name="Idle" clips="models/robot#Idle models/robot#IdleCurious" variant="Float">
//         <transitions><Transition to="Wave" when="Waving !Talking" duration="0.2"/></transitions>
//       </State>
//       <State name="Wave" clips="models/robot#Wave" loop="false">
//         <transitions><Transition to="Idle" exitTime="0.9"/></transitions>
//       </State>
//     </states></Layer></layers>
//   </Animator>

#include <set>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/ClipPlayer.h"

namespace Velquor {

class StateBehaviour;

class Animator : public ClipPlayer {
public:
    /// Parameters need no declaration, and read as 0 until they are set.
    float Float(std::string_view name) const { return ValueOr(name, 0); }
    int Integer(std::string_view name) const { return static_cast<int>(Float(name)); }
    bool Bool(std::string_view name) const { return Float(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// True until a transition that asks for it is taken.
    void SetTrigger(std::string_view name);

    float LayerWeight(int layer) { return Layer(layer).Weight(); }
    void SetLayerWeight(int layer, float weight) { Layer(layer).SetWeight(weight); }
    /// Empty before the first frame.
    std::string_view StateName(int layer = 0) const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void ChooseClips() override;

    float ValueOr(std::string_view name, float fallback) const;
    bool IsOpen(const AnimatorTransition& transition, int layer);
    void TakeOpenTransition(int layer);
    void Enter(int layer, const AnimatorState& state, float fadeSeconds);
    ClipPtr VariantOf(const AnimatorState& state) const;
    void Notify(int layer, void (StateBehaviour::*callback)(Animator&));

    std::vector<AnimatorLayer> layers;
    std::map<std::string, float, std::less<>> parameters;

    std::set<std::string, std::less<>> _triggers;
    std::vector<const AnimatorState*> _states;
    std::vector<Ref<StateBehaviour>> _behaviours;
};

}  // namespace Velquor
