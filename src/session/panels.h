#pragma once

class QWidget;

// The button panels of the main screen: a second way to the tasks, and the only one to the tools.
// In each, the button `Cmd9` is the way out.
namespace quillery::session {

class MainScreen;

QWidget* makeThaiPanel(MainScreen& screen);
QWidget* makeEnglishPanel(MainScreen& screen);
QWidget* makeToolsPanel(MainScreen& screen);

} // namespace quillery::session
