// The rich-text reader of the strings editor: any bytes a user may open as
// a .rtf file are read into a document and written out again. Damaged rich
// text must give what can be read, bytes that are no rich text a clear
// error; never a crash, a hang or a runaway allocation.
#include "fuzz_common.h"

#include "platform/rtf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzRichTextReader(data, size);
}
