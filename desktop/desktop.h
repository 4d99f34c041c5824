#pragma once

#include <QMainWindow>

// The main window: it frames the book and every tool.
class Tfr_KORIMdesktop : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfr_KORIMdesktop(QWidget* pai = nullptr);
};
