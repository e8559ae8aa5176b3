#pragma once

#include <QListView>
#include <string>
#include <vector>

class QStringListModel;

// The read-only list of text lines of the data test and the error display. Listings run to
// tens of thousands of lines on a large school, so the lines live in a model with rows of one
// height.
class CZeilenListe : public QListView {
    Q_OBJECT
public:
    explicit CZeilenListe(QWidget* eltern = nullptr);
    // Lines of the planning core (Windows-1252).
    void setzeZeilen(const std::vector<std::string>& zeilen);
    QStringList zeilen() const;

private:
    QStringListModel* m_modell;
};
