#pragma once

#include "engine/render/Bitmap.h"

/// Puts a picture together: the cameras' view of the world, then the overlay canvases. Nothing is drawn unless one of
/// these is called, so a frame that nobody looks at costs no drawing. Main thread only.
namespace Velquor::Presenter {

/// Draws into the open window and shows the result.
void Present();
/// The screen as it is now. It needs no window and no display. Throws `WindowError` without OpenGL ES 3.
Bitmap Screenshot();

}  // namespace Velquor::Presenter
