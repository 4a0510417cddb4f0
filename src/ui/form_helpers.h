#pragma once
// Small pieces shared by the game dialogs: the grey dialog look, headings,
// text typed into boxes as Windows-1252 bytes, and the colour a country's
// name is drawn in.

#include <QColor>
#include <QString>
#include <string>

class QLabel;
class QWidget;

namespace brelox {
struct GameState;
struct Country;
}  // namespace brelox

namespace brelox::ui {

// The light grey background and the bold 8.25-point dialog font.
void setDialogLook(QWidget* dialog);

// A bold label at a place given in twips.
QLabel* heading(QWidget* parent, const QString& text, int leftTwips, int topTwips);

// Text typed into a box as the bytes the game's files hold; a character that
// Windows-1252 cannot hold becomes "?".
std::string typedText(const QString& text);

// The country's colour under the "Country colours" option, else black.
QColor countryTextColour(const GameState& gs, const Country& country);
// Sets the text colour of a label or a box.
void setTextColour(QWidget* w, const QColor& colour);

}  // namespace brelox::ui
