#pragma once

// The whole catalogue of actions, for files that build many of them.
#include "engine/action/Action.h"
#include "engine/action/ActionTargets.h"
#include "engine/action/Animate.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
