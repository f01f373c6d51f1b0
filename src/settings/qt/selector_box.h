#pragma once
// A drop-down selector that keeps a current text even while it has no entries, as the
// settings store expects of selectors.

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
