#pragma once
// The class set of the print-settings window: its sheets, made once for each count or name
// list, and their pages, laid out anew for every command with the options as they are
// then. Long work shows a progress dialog with a cancel button.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "worksheet/sheet_set.h"

class QWidget;

namespace qinghe {

class WindowClassSet {
  public:
    WindowClassSet(SeededBatchMaker make_batch, std::uint64_t seed);

    // Whether the window's batch can be made again (the app says how); without it there is
    // no set.
    bool available() const { return static_cast<bool>(make_batch_); }

    // The pages of the set `request` asks for, laid out with `layout`; nothing when the user
    // cancelled, when called again while the set is at work, or when a sheet's batch could
    // not be made (refusal() then says why). The set's seed is the window's.
    const std::vector<SetPage>* pages(SetRequest request, const SetLayoutOptions& layout,
                                      QWidget* parent);
    // Why the last call made no set, in the window's words; empty when it made one or the
    // user cancelled.
    const std::string& refusal() const { return refusal_; }
    const std::vector<SetSheet>& sheets() const { return sheets_; }

  private:
    SeededBatchMaker make_batch_;
    std::uint64_t seed_;
    bool busy_ = false;
    std::optional<SetRequest> made_for_;
    std::string refusal_;
    std::vector<SetSheet> sheets_;
    std::vector<SetPage> pages_;
};

}  // namespace qinghe
