// Placeholder until the private-profile unit lands; the settings helper deletes this file.
namespace qinghe {
int profile_file_pending() { return 0; }
}  // namespace qinghe
