#pragma once

#include <QLineEdit>

// A field for a whole number within a range. The number is checked when the dialog is
// confirmed: text that is no integer, or one outside the range, is refused with the toolkit's
// message ("Please enter an integer." / "Please enter an integer between %1 and %2.") and the
// field keeps the focus.
class CNumEdit : public QLineEdit {
    Q_OBJECT
public:
    CNumEdit(int minimum, int maximum, QWidget* eltern = nullptr);

    void setzeWert(int wert);
    // The number in the field; only meaningful after pruefe() said yes.
    int wert() const;
    // Shows the message and focuses the field when the text is no acceptable number.
    bool pruefe();
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

private:
    int m_minimum;
    int m_maximum;
};

// The toolkit's message for a text field longer than `hoechstens` characters.
bool pruefeLaenge(QLineEdit& feld, int hoechstens);
