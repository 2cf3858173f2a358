/*
 * Shows the session's units of C and G in two labelled boxes and keeps boxes and session in step
 * both ways. Finishing an edit in either box sends both boxes' texts to units_.Set; the session's
 * Changed signal calls ShowUnits, which writes the current units back into the boxes. ShowUnits
 * also runs at construction so the boxes start filled.
 */
#include "units_editor.h"

#include "error_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace sorbix {
namespace {

// Wide enough for "ммоль/г" and the like.
constexpr int UnitBoxWidth = 90;

QLineEdit* UnitBox(const QString& caption, const QString& example, const QString& description,
                   QHBoxLayout& layout, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    auto* box = new QLineEdit(parent);
    box->setPlaceholderText(example);
    box->setFixedWidth(UnitBoxWidth);
    // The buddy ties the label to its box, and the accessible name and description give screen
    // readers what the label and placeholder show.
    label->setBuddy(box);
    box->setAccessibleName(caption);
    box->setAccessibleDescription(description);
    layout.addWidget(label);
    layout.addWidget(box);
    return box;
}

} // namespace

UnitsEditor::UnitsEditor(SessionUnits& units, QWidget* parent) : QWidget(parent), units_(units) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Единицы:"), this));
    concentration_ =
        UnitBox(QStringLiteral("C"), tr("мг/л"),
                tr("единица равновесной концентрации C; хранится до конца работы программы"),
                *layout, this);
    adsorption_ =
        UnitBox(QStringLiteral("G"), tr("мг/г"),
                tr("единица адсорбции G; хранится до конца работы программы"), *layout, this);
    layout->addStretch(1);
    for (QLineEdit* box : {concentration_, adsorption_})
        connect(box, &QLineEdit::editingFinished, this, [this] {
            // Both texts go together, so leaving one box also stores whatever the other box holds.
            RunHandler([this] { units_.Set({concentration_->text(), adsorption_->text()}); });
        });
    connect(&units_, &SessionUnits::Changed, this, [this] { RunHandler([this] { ShowUnits(); }); });
    ShowUnits();
}

void UnitsEditor::ShowUnits() {
    // A box is rewritten only when its trimmed text differs, so one that already matches keeps its
    // text and cursor.
    if (concentration_->text().trimmed() != units_.Current().concentration)
        concentration_->setText(units_.Current().concentration);
    if (adsorption_->text().trimmed() != units_.Current().adsorption)
        adsorption_->setText(units_.Current().adsorption);
}

} // namespace sorbix
