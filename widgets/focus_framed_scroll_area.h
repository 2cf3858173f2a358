#pragma once

#include <QScrollArea>

namespace sorbix {

// A scroll area framed in the highlight colour while it has the keyboard focus. The styles
// mark a focused text box but not a scroll area, and without the frame a user of the keyboard
// could not see that the arrow and page keys now scroll it.
class FocusFramedScrollArea final : public QScrollArea {
    Q_OBJECT
public:
    explicit FocusFramedScrollArea(QWidget* parent = nullptr);

    static constexpr int FocusFrameWidth = 2;

protected:
    bool event(QEvent* event) override;
};

} // namespace sorbix
