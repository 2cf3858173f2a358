#pragma once

#include "fit_report.h"

#include <QObject>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace sorbix {

// Fits the report's models on a thread of their own, so that no window waits for them. Only
// the latest request counts: one made while another is in progress waits for it, taking the
// place of any that waited before, and a result that a later request or Forget has outdated
// is dropped. The worker has its own copy of the points and nothing else.
class BackgroundModels : public QObject {
    Q_OBJECT
public:
    using Ready = std::function<void(std::vector<report::ModelFit>)>;

    // `ready` is called on this object's thread with the result of the latest request.
    BackgroundModels(Ready ready, QObject* parent = nullptr);
    ~BackgroundModels() override; // waits for the fit in progress

    // Requires report::CanReport(input).
    void Request(report::FitReportInput input);
    // No result comes of the requests made so far.
    void Forget();

private:
    struct Outcome {
        std::vector<report::ModelFit> fits;
        std::exception_ptr error;
    };

    void Start(report::FitReportInput input);
    void Finish(Outcome outcome);

    Ready ready_;
    std::thread worker_;
    bool busy_ = false;
    bool wanted_ = false; // the fit in progress is the latest request
    std::optional<report::FitReportInput> waiting_;
};

} // namespace sorbix
