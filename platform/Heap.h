// How the process keeps its heap. Pictures come and go by the megabyte, and the allocator's habit
// of keeping freed memory for later let the gaps that they leave add up.
#pragma once

namespace wardrun {

// Best called first thing, before much is allocated.
void keepHeapSmall();

}  // namespace wardrun
