/*
 * Chooses the board link from the environment: a non-empty NIVORA_LEDWIZ_SIM selects simulated
 * boards and doubles as their log path, otherwise hidapi is used.
 */
#include <cstdlib>

#include "platform/ledwiz/board_link.h"
#include "platform/ledwiz/simulated_boards.h"

namespace nivora::ledwiz {

std::unique_ptr<BoardLink> MakeSystemBoardLink() {
    const char* log = std::getenv("NIVORA_LEDWIZ_SIM");
    if (log != nullptr && *log != 0) {
        const char* boards = std::getenv("NIVORA_LEDWIZ_SIM_BOARDS");
        return std::make_unique<SimulatedBoards>(ParseSimulatedBoardList(boards != nullptr ? boards : ""), log);
    }
    return MakeHidBoardLink();
}

}  // namespace nivora::ledwiz
