#pragma once

#include <cstdint>
#include <string>

/// The byte that scrambles every frame body, in both directions, on all connections: the deployment's
/// `scramble`, which the servers share.
uint8_t scrambleByte();

/// XORs every byte of `text` with the scramble byte, in place. Applying it twice restores the text.
void xorfunc(std::string& text);
