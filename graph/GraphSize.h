// The dive graph's size at design.
#pragma once

namespace rq9 {

// The graph area's size at design, in pixels: the window's graph page, the pictures of
// `rq9 graph` and a recorded paint take it unless told otherwise.
inline constexpr int GRAPH_WIDTH = 831;
inline constexpr int GRAPH_HEIGHT = 492;

}  // namespace rq9
