#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty window");
    window.resize(960, 660); // About the size of Fenlock's main window on the Overview.
    window.show();
    return QApplication::exec();
}
