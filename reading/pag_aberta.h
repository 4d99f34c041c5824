#pragma once

#include "engine/biblia.h"

#include <QWidget>
#include <memory>

// The open book: two facing pages of the loaded translation.
class Tfr_aberta : public QWidget {
    Q_OBJECT

public:
    // Loads the current translation; on failure shows why and leaves
    // traducaoCarregada() false, and the program must end.
    explicit Tfr_aberta(QWidget* pai = nullptr);
    ~Tfr_aberta() override;

    bool traducaoCarregada() const { return carregada_; }
    Biblia& biblia() { return *biblia_; }

private:
    std::unique_ptr<Biblia> biblia_;
    bool carregada_ = false;
};
