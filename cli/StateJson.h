// The board's state as one JSON object, for ostrel-cli dump and play.
#pragma once

#include <ostream>
#include <vector>

#include "model/Board.h"
#include "model/Notifier.h"

namespace ostrel::cli {

// Writes the state and a newline. Computing the progress posts nothing.
void WriteState(std::ostream& out, const Board& board, const std::vector<Notification>& posted);

}  // namespace ostrel::cli
