// platform/ledwiz board link: where the library's reports go.
//
// Two links exist: the machine's boards over hidapi's hidraw back end, and the simulated board set
// (simulated_boards.h) that tests and the demo use. A link is used by one library object, which
// serialises every call to it (no two calls at once); the link need not lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ledwiz/protocol.h"

namespace nivora::ledwiz {

class BoardLink {
public:
    virtual ~BoardLink() = default;
    // The product ids of every device with the boards' vendor id attached now, in increasing order,
    // each once: 0x00F0 to 0x00FF are LED-Wiz boards 1 to 16; other ids are other devices of the
    // same maker (the GP-Wiz49 encoders).
    virtual std::vector<std::uint16_t> AttachedProductIds() = 0;
    // Opens board 1 to 16; true when it is open afterwards (also when it already was).
    virtual bool Open(int board) = 0;
    // Closes board 1 to 16 when it is open.
    virtual void Close(int board) = 0;
    // Sends one report to an open board; false when the board is not open or the write failed.
    virtual bool Write(int board, const Report& report) = 0;
    // One line for the trace: what the link is ("hidraw", "simulated boards 1,2 -> /tmp/x.log").
    virtual std::string Describe() const = 0;
};

// The machine's boards through hidapi (hidraw). Never null; with no board attached it lists none.
std::unique_ptr<BoardLink> MakeHidBoardLink();

// The link the environment asks for: the simulated board set when NIVORA_LEDWIZ_SIM names a log
// file (boards from NIVORA_LEDWIZ_SIM_BOARDS, "1,2"; default board 1), else the machine's boards.
std::unique_ptr<BoardLink> MakeSystemBoardLink();

}  // namespace nivora::ledwiz
