#pragma once

namespace tb {

/// The open/closed sign: a board on a cord on each face of the pier beside the entrance.
void BuildStoreSign();

} // namespace tb
