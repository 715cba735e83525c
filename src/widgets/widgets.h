// Every widget, for the files that compose scenes. See docs/widgets.md.
#pragma once

#include "widgets/buttons.h"
#include "widgets/hint_hand.h"
#include "widgets/labels.h"
#include "widgets/motion.h"
#include "widgets/palette.h"
#include "widgets/panels.h"
#include "widgets/particles.h"
