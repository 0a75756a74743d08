#pragma once

namespace quillery::reports {

/// What the four option groups say. The numbers are those that layouts see.
struct PrintOptions {
    enum Output { Screen = 1, Printer, PrinterPrompt };
    enum Paper { A4 = 1, Legal };
    enum Rooms { Apart = 1, Together };
    enum Banner { ByName = 1, ById };

    Output output = Screen;
    Paper paper = Legal;
    Rooms rooms = Apart;
    Banner banner = ByName;
};

} // namespace quillery::reports
