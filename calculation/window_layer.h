#pragma once

#include "text_lists.h"

#include <string>

namespace sorbix {

// The twelve result cells: one column per method, one row per quantity.
enum class Cell {
    Label3,  // К, least squares
    Label4,  // Г, least squares
    Label5,  // Chebyshev criterion of the least-squares pair
    Label6,  // sum of squared deviations of the least-squares pair
    Label11, // К, Chebyshev fit
    Label12, // Г, Chebyshev fit
    Label13, // Chebyshev criterion of the Chebyshev fit
    Label14, // sum of squared deviations of the Chebyshev fit
    Label16, // К, squares fit
    Label17, // Г, squares fit
    Label18, // Chebyshev criterion of the squares fit
    Label19, // sum of squared deviations of the squares fit
};
inline constexpr Cell AllCells[] = {Cell::Label3,  Cell::Label4,  Cell::Label5,  Cell::Label6,
                                    Cell::Label11, Cell::Label12, Cell::Label13, Cell::Label14,
                                    Cell::Label16, Cell::Label17, Cell::Label18, Cell::Label19};
const char* CellName(Cell cell);

enum class Window { Main, Graph };

// Everything a calculation run needs from the windows. The desktop program implements it with
// its real windows; the headless tool and the tests implement it in memory.
class WindowLayer {
public:
    virtual ~WindowLayer() = default;

    virtual void ShowProgress() = 0; // in front of the others, without waiting
    virtual void HideProgress() = 0;
    virtual void SetWindowEnabled(Window window, bool enabled) = 0; // lock against user input
    virtual void FocusMain() = 0;
    virtual void PumpMessages() = 0;       // handle all pending window messages, then return
    virtual int InterruptFlag() const = 0; // 1 when the progress window's button was pressed
    virtual void ClearInterruptFlag() = 0;
    virtual void SetResultsReady() = 0; // the graph window may draw the fitted curves
    virtual void SetCell(Cell cell, const std::string& text) = 0;
    virtual LineList& DataLines() = 0;            // the data box
    virtual StringList& ConcentrationTexts() = 0; // first column of the split data
    virtual StringList& AdsorptionTexts() = 0;    // second column of the split data
    virtual void DrawGraph() = 0;                 // at once, from the state as it stands
};

} // namespace sorbix
