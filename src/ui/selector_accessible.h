#pragma once
// What a screen reader hears of a SelectorBox: its name (the accessible name, or the text of
// the label that has it as buddy) and, as its value, the chosen text. Qt's own combo box
// interface gives the chosen text as the name on Linux, so every selector of a form would
// be announced by its value.

namespace qinghe {

// Installs the interface for SelectorBox once per process; later calls do nothing.
void install_selector_accessibility();

}  // namespace qinghe
