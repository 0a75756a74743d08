#pragma once

class QMenu;
class QMenuBar;

namespace quillery::session {

class MainScreen;

/// `menumain`: ten pads, each of which runs at once. The caller owns it.
QMenuBar* makeMenuBar(MainScreen& screen);

/// `menu2`, the menu bar of the earlier generation of forms. The caller owns it.
QMenuBar* makeOlderMenuBar(MainScreen& screen);
/// `menu1`: the same entries, opened at the pointer. The screen owns it.
QMenu* popUpOlderMenu(MainScreen& screen);

} // namespace quillery::session
