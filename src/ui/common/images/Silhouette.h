#pragma once

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"

namespace Velquor {

/// The two-colour stand-in for a stranger's portrait. Safe on any thread.
namespace Silhouette {

constexpr Pixel FIGURE{255, 255, 255, 255};
constexpr Pixel BACKDROP{255, 221, 64, 255};

/// A quarter as wide and high as the portrait: backdrop where that shows its background colour, else figure.
Bitmap Of(const Bitmap& portrait, Color background);
/// The mean column of the figure, or the middle when there is none.
float CenterOfFigure(const Bitmap& silhouette);

/// The same two, with the rows of the one and the columns of the other spread over the worker pool. Main thread.
Task<Bitmap> OfOnWorkers(std::shared_ptr<const Bitmap> portrait, Color background);
Task<float> CenterOfFigureOnWorkers(std::shared_ptr<const Bitmap> silhouette);

/// The parts of the above.
struct FigureSum {
    int64_t weightedSum = 0;
    int64_t count = 0;
};
Bitmap Canvas(const Bitmap& portrait);
void FillRows(const Bitmap& portrait, Color background, Bitmap& result, int firstRow, int endRow);
FigureSum SumColumns(const Bitmap& silhouette, int firstColumn, int endColumn);
float Center(FigureSum total, int width);

}  // namespace Silhouette

}  // namespace Velquor
