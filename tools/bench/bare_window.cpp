// The floor: the least that any Qt program with a window costs, from start to exit.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("Quillery");
    window.resize(1265, 728);
    window.show();
    QApplication::processEvents();
}
