#pragma once

namespace harness {

/// Empties the host manager, which lives as long as the process: no hosts, none failed, pending or loaded, and no
/// host list on its way.
void forgetHosts();

}  // namespace harness
