#include "ui/common/images/Silhouette.h"

namespace Velquor {
namespace {

constexpr int REDUCTION = 4;
constexpr float SIMILARITY_THRESHOLD = 0.05f;
constexpr float CHANNEL_MAX = 255;

struct Span {
    int begin;
    int end;
};

/// The source pixels that one target pixel touches along an axis.
Span SourceSpan(int index, int targetLength, int sourceLength) {
    return {index * sourceLength / targetLength, ((index + 1) * sourceLength + targetLength - 1) / targetLength};
}

Vec3 AverageColor(const Bitmap& picture, Span columns, Span rows) {
    Vec3 sum(0);
    for (int y = rows.begin; y < rows.end; ++y) {
        for (int x = columns.begin; x < columns.end; ++x) {
            const Pixel& pixel = picture.At(x, y);
            sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    return sum / (CHANNEL_MAX * static_cast<float>((columns.end - columns.begin) * (rows.end - rows.begin)));
}

bool ColorsAreSimilar(Vec3 a, Vec3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3(SIMILARITY_THRESHOLD)));
}

}  // namespace

Bitmap Silhouette::Of(const Bitmap& portrait, Color background) {
    Bitmap result(std::max(portrait.Width() / REDUCTION, 1), std::max(portrait.Height() / REDUCTION, 1));
    for (int y = 0; y < result.Height(); ++y) {
        const Span rows = SourceSpan(y, result.Height(), portrait.Height());
        for (int x = 0; x < result.Width(); ++x) {
            const Vec3 mean = AverageColor(portrait, SourceSpan(x, result.Width(), portrait.Width()), rows);
            result.At(x, y) = ColorsAreSimilar(mean, background.ToVec4()) ? BACKDROP : FIGURE;
        }
    }
    return result;
}

float Silhouette::CenterOfFigure(const Bitmap& silhouette) {
    int64_t sum = 0;
    int64_t count = 0;
    for (int y = 0; y < silhouette.Height(); ++y) {
        for (int x = 0; x < silhouette.Width(); ++x) {
            if (silhouette.At(x, y) != FIGURE) continue;
            sum += x;
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : static_cast<float>(silhouette.Width()) / 2;
}

}  // namespace Velquor
