// Starts the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QWidget w;
    w.setWindowTitle("Ludorix");
    w.resize(604, 387);
    w.show();
    return qapp.exec();
}
