#pragma once
#include "ui/NBUIBaseView.h"

namespace Qiro {

// The guide panel's view (UI id 9): the summary of the controls shown once, at the end of
// the first room's guide. The scene provides it (NBUILink); its close button calls
// CloseView. Its content is all the scene's.
class GuidePanel : public Nimbo::NBUIBaseView {};

}  // namespace Qiro
