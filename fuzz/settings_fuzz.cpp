// The settings reader and writer given any file and any entry: a file read is written back
// byte for byte, and an entry written reads back as stored, also from the written bytes.
#include "core/utf8.h"
#include "fuzz/fuzz_check.h"
#include "settings/profile_file.h"

using namespace qinghe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const std::string section = input.up_to('\0');
    const std::string key = input.up_to('\0');
    const std::string value = input.up_to('\0');
    const std::string file = input.rest();

    ProfileFile profile = ProfileFile::from_bytes(file);
    fuzz::check(profile.to_bytes() == file, "a file read is written back as it was");
    const std::optional<std::string> before = profile.value(section, key);
    if (before)
        fuzz::check(utf8::is_valid(*before), "a value read is valid UTF-8");
    if (!profile.set_value(section, key, value))
        return 0;
    const std::optional<std::string> stored = profile.value(section, key);
    fuzz::check(stored.has_value(), "an entry written is there");
    fuzz::check(stored->size() <= value.size() || !utf8::is_valid(value),
                "a value stored is no longer than given");
    const std::string written = profile.to_bytes();
    const ProfileFile again = ProfileFile::from_bytes(written);
    fuzz::check(again.value(section, key) == stored, "the written bytes read back the same");
    fuzz::check(again.to_bytes() == written, "writing is stable");
    return 0;
}
