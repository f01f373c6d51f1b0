#pragma once
// A drop-down selector that keeps a current text even while it has no entries, as the
// settings store expects of selectors.
//
// current_text() is the chosen entry's text (or the edit text of an editable box) and the
// kept text while no entry is chosen. A non-editable box shows the kept text as its
// placeholder; while one is kept, entries added later do not choose themselves, as on the
// platform, where adding entries leaves the selection alone.

#include <QComboBox>
#include <QString>

namespace qinghe {

class SelectorBox : public QComboBox {
    Q_OBJECT
  public:
    explicit SelectorBox(QWidget* parent = nullptr);

    QString current_text() const;
    void set_current_text(const QString& text);

  private:
    QString detached_text_;  // the text while no entry is chosen
};

}  // namespace qinghe
