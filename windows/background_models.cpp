#include "background_models.h"

#include "error_box.h"
#include "extended_precision.h"

namespace sorbix {

BackgroundModels::BackgroundModels(Ready ready, QObject* parent)
    : QObject(parent), ready_(std::move(ready)) {}

BackgroundModels::~BackgroundModels() {
    if (worker_.joinable())
        worker_.join();
}

void BackgroundModels::Request(report::FitReportInput input) {
    if (busy_) {
        waiting_ = std::move(input);
        wanted_ = false;
        return;
    }
    Start(std::move(input));
}

void BackgroundModels::Forget() {
    waiting_.reset();
    wanted_ = false;
}

// The thread posts its outcome back and ends; the event that carries it is dropped with this
// object if it goes first, after the destructor has waited for the thread.
void BackgroundModels::Start(report::FitReportInput input) {
    if (worker_.joinable())
        worker_.join();
    busy_ = true;
    wanted_ = true;
    worker_ = std::thread([this, input = std::move(input)] {
        // A new thread of Windows counts with 53 bits until told otherwise.
        EnsureExtendedPrecision();
        Outcome outcome;
        try {
            outcome.fits = report::CompareModels(input);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this, [this, outcome = std::move(outcome)]() mutable { Finish(std::move(outcome)); },
            Qt::QueuedConnection);
    });
}

void BackgroundModels::Finish(Outcome outcome) {
    worker_.join();
    busy_ = false;
    if (waiting_) {
        report::FitReportInput next = std::move(*waiting_);
        waiting_.reset();
        Start(std::move(next));
        return;
    }
    if (!wanted_)
        return;
    wanted_ = false;
    RunHandler([&] {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        ready_(std::move(outcome.fits));
    });
}

} // namespace sorbix
