#pragma once

#include "session_units.h"

#include <QWidget>

class QLineEdit;

namespace sorbix {

// The session's units of C and G, shown and typed in a row of two boxes: what is typed is kept
// for the session when the box is left or Enter is pressed, and what the session's units become
// otherwise (an import that found them) shows in the boxes.
class UnitsEditor : public QWidget {
    Q_OBJECT
public:
    UnitsEditor(SessionUnits& units, QWidget* parent = nullptr);

    QLineEdit* Concentration() const { return concentration_; }
    QLineEdit* Adsorption() const { return adsorption_; }

private:
    void ShowUnits();

    SessionUnits& units_;
    QLineEdit* concentration_;
    QLineEdit* adsorption_;
};

} // namespace sorbix
