#pragma once

#include "engine/animation/face/FaceShape.h"

namespace Velquor {

/// Plays expressions on the meshes below its object. An expression is a blend shape: "Brows Up" is "Brows_Up".
class FacialExpressions : public Component {
public:
    /// Goes to a strength of 0..1, holds it and returns, all within the duration. Of two that overlap the stronger
    /// shows.
    void Play(std::string_view expression, float duration, float strength);

private:
    struct RoundTrip {
        float duration;
        float strength;
        float elapsed = 0;

        float Amount() const;
    };

    struct Expression {
        FaceShape shape;
        float resting = 0;
        std::vector<RoundTrip> trips;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;
    Expression& Named(std::string_view name);

    /// What the face shows when nothing plays, such as a slight smile.
    std::map<std::string, float> resting;

    std::map<std::string, Expression> _expressions;
};

}  // namespace Velquor
