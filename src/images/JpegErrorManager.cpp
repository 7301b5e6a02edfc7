#include "JpegErrorManager.h"

#include <jerror.h>

#include <type_traits>

static_assert(std::is_standard_layout_v<JpegErrorManager>, "libjpeg's error pointer must convert to ours");

namespace {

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
    if (info->err->msg_code == JWRN_JPEG_EOF)
        errorExit(info);
    ++info->err->num_warnings;
}

} // namespace

jpeg_error_mgr *JpegErrorManager::attach()
{
    jpeg_std_error(&base);
    base.error_exit = errorExit;
    base.output_message = outputMessage;
    base.emit_message = emitMessage;
    return &base;
}
