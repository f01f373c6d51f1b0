// Placeholder until the sheet model lands; the worksheet helper deletes this file.
namespace qinghe {
int sheet_pending() { return 0; }
}  // namespace qinghe
