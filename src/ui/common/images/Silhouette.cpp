/*
 * Reduces a portrait to two colours and finds the mean column of its figure. Each target pixel
 * averages a block of source pixels and becomes backdrop if that mean is close to the background
 * colour. The worker versions split the rows or columns into shares and run the same helpers as
 * the direct ones, so both ways give the same result.
 */
#include "ui/common/images/Silhouette.h"

#include <thread>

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
    // The start rounds down and the end rounds up, so no source pixel is left out and neighbours
    // may share one. For 9 source pixels and 2 target pixels the spans are 0 to 5 and 4 to 9, ends
    // excluded, and pixel 4 counts in both.
    return {index * sourceLength / targetLength, ((index + 1) * sourceLength + targetLength - 1) / targetLength};
}

/// Splits `length` rows or columns into one share per pool thread, or fewer when there are fewer lines.
std::vector<Span> Shares(int length) {
    // `hardware_concurrency` may return 0, hence the lower bound of 1. The inner `max` keeps the
    // upper bound from falling below it, which `clamp` does not allow.
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(length, 1));
    std::vector<Span> shares;
    // Multiplying before dividing spreads the remainder and leaves no gaps: 10 lines in 4 shares
    // give 0 to 2, 2 to 5, 5 to 7 and 7 to 10.
    for (int share = 0; share < count; ++share)
        shares.push_back({share * length / count, (share + 1) * length / count});
    return shares;
}

Vec3 AverageColor(const Bitmap& picture, Span columns, Span rows) {
    Vec3 sum(0);
    for (int y = rows.begin; y < rows.end; ++y) {
        for (int x = columns.begin; x < columns.end; ++x) {
            const Pixel& pixel = picture.At(x, y);
            sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    // Brings the mean into the range 0 to 1. Neither span may be empty, or this would divide by
    // zero; `SourceSpan` ensures that for any source of at least one pixel.
    return sum / (CHANNEL_MAX * static_cast<float>((columns.end - columns.begin) * (rows.end - rows.begin)));
}

bool ColorsAreSimilar(Vec3 a, Vec3 b) {
    // Every channel has to be within the threshold, about 12 steps out of 255, so a single channel
    // that is further off makes the pixel part of the figure.
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3(SIMILARITY_THRESHOLD)));
}

}  // namespace

Bitmap Silhouette::Of(const Bitmap& portrait, Color background) {
    Bitmap result = Canvas(portrait);
    FillRows(portrait, background, result, 0, result.Height());
    return result;
}

Bitmap Silhouette::Canvas(const Bitmap& portrait) {
    // A portrait 3 pixels wide would otherwise get a width of 0. For 402 pixels the width is 100,
    // and `SourceSpan` still covers the 2 left over.
    return Bitmap(std::max(portrait.Width() / REDUCTION, 1), std::max(portrait.Height() / REDUCTION, 1));
}

void Silhouette::FillRows(const Bitmap& portrait, Color background, Bitmap& result, int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
        const Span rows = SourceSpan(y, result.Height(), portrait.Height());
        for (int x = 0; x < result.Width(); ++x) {
            const Vec3 mean = AverageColor(portrait, SourceSpan(x, result.Width(), portrait.Width()), rows);
            result.At(x, y) = ColorsAreSimilar(mean, background.ToVec4()) ? BACKDROP : FIGURE;
        }
    }
}

float Silhouette::CenterOfFigure(const Bitmap& silhouette) {
    return Center(SumColumns(silhouette, 0, silhouette.Width()), silhouette.Width());
}

Silhouette::FigureSum Silhouette::SumColumns(const Bitmap& silhouette, int firstColumn, int endColumn) {
    FigureSum total;
    for (int x = firstColumn; x < endColumn; ++x) {
        for (int y = 0; y < silhouette.Height(); ++y) {
            // Only an exact match counts, so the bitmap must still have the very colours that
            // `FillRows` wrote.
            if (silhouette.At(x, y) != FIGURE) continue;
            total.weightedSum += x;
            ++total.count;
        }
    }
    return total;
}

float Silhouette::Center(FigureSum total, int width) {
    // Two figure pixels in column 1 and one in column 4 sum to 6, and 6 / 3 puts the centre at 2.
    // An empty figure gives half the width instead of a division by zero.
    return total.count > 0 ? static_cast<float>(total.weightedSum) / static_cast<float>(total.count)
                           : static_cast<float>(width) / 2;
}

Task<Bitmap> Silhouette::OfOnWorkers(std::shared_ptr<const Bitmap> portrait, Color background) {
    // Each worker's lambda shares ownership of the result and the portrait, so both outlive the
    // last share even if this coroutine is destroyed while waiting.
    auto result = std::make_shared<Bitmap>(Canvas(*portrait));
    std::vector<Task<>> shares;
    for (const Span rows : Shares(result->Height())) {
        // Each share writes only its own rows.
        shares.push_back(RunOnWorker(
            [portrait, background, result, rows] { FillRows(*portrait, background, *result, rows.begin, rows.end); }));
    }
    co_await WhenAll(std::move(shares));
    // The bitmap may be moved out only now that no share is writing to it.
    co_return std::move(*result);
}

Task<float> Silhouette::CenterOfFigureOnWorkers(std::shared_ptr<const Bitmap> silhouette) {
    const std::vector<Span> columns = Shares(silhouette->Width());
    // One slot per share, allocated up front, lets the workers write without a lock and without
    // the vector moving under them.
    auto sums = std::make_shared<std::vector<FigureSum>>(columns.size());
    std::vector<Task<>> shares;
    for (size_t share = 0; share < columns.size(); ++share) {
        shares.push_back(RunOnWorker([silhouette, sums, share, columns = columns[share]] {
            (*sums)[share] = SumColumns(*silhouette, columns.begin, columns.end);
        }));
    }
    co_await WhenAll(std::move(shares));
    // Sums and counts are added up before the one division. Averaging the shares' own centres
    // would give a share with few figure pixels too much weight.
    FigureSum total;
    for (const FigureSum& sum : *sums) {
        total.weightedSum += sum.weightedSum;
        total.count += sum.count;
    }
    co_return Center(total, silhouette->Width());
}

}  // namespace Velquor
