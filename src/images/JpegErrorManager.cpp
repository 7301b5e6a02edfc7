#include "JpegErrorManager.h"

#include <jerror.h>

#include <algorithm>
#include <array>
#include <type_traits>

static_assert(std::is_standard_layout_v<JpegErrorManager>, "libjpeg's error pointer must convert to ours");

namespace {

// The warnings libjpeg gives for damaged data, after which it goes on and
// fills what it could not decode with grey or stripes. The others leave the
// picture whole: an unknown JFIF revision or Adobe transform, a damaged ICC
// profile (which the program never uses), odd but readable scan parameters.
constexpr std::array<int, 7> DamageWarnings {
    JWRN_ARITH_BAD_CODE,
    JWRN_BOGUS_PROGRESSION,
    JWRN_EXTRANEOUS_DATA,
    JWRN_HIT_MARKER,
    JWRN_HUFF_BAD_CODE,
    JWRN_JPEG_EOF,
    JWRN_MUST_RESYNC,
};

JpegErrorManager &managerOf(j_common_ptr info)
{
    return *reinterpret_cast<JpegErrorManager *>(info->err);
}

[[noreturn]] void errorExit(j_common_ptr info)
{
    JpegErrorManager &manager = managerOf(info);
    manager.base.format_message(info, manager.message);
    std::longjmp(manager.jump, 1);
}

void outputMessage(j_common_ptr)
{ }

void emitMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // trace messages
    if (managerOf(info).warnings == JpegErrorManager::Warnings::AboutDamageAreErrors &&
        std::ranges::find(DamageWarnings, info->err->msg_code) != DamageWarnings.end())
        errorExit(info);
    ++info->err->num_warnings;
}

} // namespace

jpeg_error_mgr *JpegErrorManager::attach(Warnings handling)
{
    warnings = handling;
    jpeg_std_error(&base);
    base.error_exit = errorExit;
    base.output_message = outputMessage;
    base.emit_message = emitMessage;
    return &base;
}
