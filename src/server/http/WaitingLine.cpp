/*
 * Takes a place by lowering an atomic count, and raises it again if none was free.
 */
#include "server/http/WaitingLine.h"

namespace Velquor::Server {

WaitingLine::Place WaitingLine::Enter() {
    if (_free.fetch_sub(1) <= 0) {
        _free.fetch_add(1);
        return nullptr;
    }
    return {this, [](WaitingLine* line) { line->_free.fetch_add(1); }};
}

}  // namespace Velquor::Server
