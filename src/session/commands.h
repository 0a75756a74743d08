#pragma once

#include "session/task.h"

#include <functional>

// What the entries of the menus and the buttons of the panels do. Their tables are written in these terms.
namespace quillery::session {

class MainScreen;

using Command = std::function<void(MainScreen&)>;

namespace commands {

Command task(const QString& form = {});
Command task(const Task& task);

void clickSound(MainScreen& screen);
void logInAgain(MainScreen& screen);
void showTools(MainScreen& screen);
void leaveTools(MainScreen& screen);
void repair(MainScreen& screen);

/// Ends the program with the advice to start it again on another record.
void changeSubject(MainScreen& screen);
void quit(MainScreen& screen);
void quitAfterGoodbye(MainScreen& screen);
void quitAfterLongGoodbye(MainScreen& screen);

} // namespace commands

} // namespace quillery::session
