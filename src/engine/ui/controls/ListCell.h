#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// The base of a `VirtualList`'s rows. A cell is reused for one row after another, and is inactive in between.
class ListCell : public Component {
public:
    /// The row that it shows, or showed last. It is known before the delegate fills the cell.
    int DataIndex() const { return _index; }
    /// The same as the data index, since no row is shown twice.
    int CellIndex() const { return _index; }

    virtual void RefreshCellView() {}

private:
    friend class VirtualList;

    int _index = -1;
    Ref<ListCell> _template;
};

}  // namespace Velquor
