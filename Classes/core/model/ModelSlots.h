#pragma once

#include "engine/base/Callback.h"

/// The model's only pushes towards screens. A slot whose target has gone is empty and is not called.
struct ModelSlots {
  engine::Callback<void(int)> labaSelector;      // -1 when the server confirms a loudspeaker line
  engine::Callback<void(int)> paySelector;       // 1 when a pay order was accepted
  engine::Callback<void(int)> roomCallback;      // 1 when a relief grant arrived
  engine::Callback<void(int)> chatSelector;      // -1 when the platform's text input returned
  engine::Callback<void(int)> roomSelector;      // what `globalNoticeRoom` is given
  engine::Callback<void(int)> numInputSelector;  // the digit of the platform's number input
};
