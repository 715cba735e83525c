// A spare score counter: the game itself counts stars.
#pragma once

#include "widgets/score_label.h"

namespace pelora {

class TidyUpScore : public ScoreLabel {};

}  // namespace pelora
