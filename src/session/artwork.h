#pragma once

#include <QFont>
#include <QImage>

class QPainter;

// The pictures of the entry screens. They are drawn, so that they are sharp on any screen and cannot go missing.
namespace quillery::session {

/// The quill on its round badge.
QImage logoPicture(int side);
/// What takes the logo's place while the tools are shown.
QImage toolsPicture(int side);

/// The brand colour with two quiet waves along the bottom.
void paintBackdrop(QPainter& painter, const QRect& area);

/// The bold face, larger than any that a task form uses.
QFont displayFont(int pixelSize);

} // namespace quillery::session
