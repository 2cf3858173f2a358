#pragma once

#include <QObject>
#include <QString>

namespace sorbix {

// The units of C and G as written in a data file's header or typed by the user ("мг/л",
// "мг/г"); empty where none is known.
struct Units {
    QString concentration;
    QString adsorption;

    bool operator==(const Units&) const = default;
};

// The units of the program's session: set by the import of a file whose header names them or
// typed in the report window, and kept until the program ends.
class SessionUnits : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const Units& Current() const { return units_; }
    void Set(const Units& units);

signals:
    void Changed();

private:
    Units units_;
};

} // namespace sorbix
