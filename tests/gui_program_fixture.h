#pragma once

// The fixture that the window tests share: the error boxes the program would show, collected
// instead of shown, and the program's windows made afresh for each test function.

#include "Sorbix_main.h"
#include "error_box.h"
#include "startup.h"

#include <QStringList>
#include <optional>

namespace sorbix::testing {

// While it lives, every error box is collected here instead of being shown.
class CollectedErrorBoxes {
public:
    CollectedErrorBoxes() {
        SetErrorBoxPresenter([this](const QString& text) { texts_ << text; });
    }
    ~CollectedErrorBoxes() { SetErrorBoxPresenter({}); }
    CollectedErrorBoxes(const CollectedErrorBoxes&) = delete;
    CollectedErrorBoxes& operator=(const CollectedErrorBoxes&) = delete;

    const QStringList& Texts() const { return texts_; }

private:
    QStringList texts_;
};

// The program as it starts: a fresh calculation state and the five windows, with the error
// boxes collected. Start in a test's init, Stop in its cleanup.
class ProgramUnderTest {
public:
    void Start() {
        Calculation = {};
        errorBoxes_.emplace();
        windows_.emplace();
    }
    void Stop() {
        windows_.reset();
        errorBoxes_.reset();
    }
    const QStringList& ErrorBoxes() const { return errorBoxes_->Texts(); }

private:
    std::optional<CollectedErrorBoxes> errorBoxes_;
    std::optional<ProgramWindows> windows_;
};

} // namespace sorbix::testing
