// LZCopy as a plain copy: the destination holds the source's bytes exactly, from its position on.
#include <gtest/gtest.h>

#include <string>

#include "file_contents.h"
#include "scratch_directory.h"
#include "win/files.h"
#include "win/lzexpand.h"

namespace {

struct CopyCase {
    const char* name;
    std::string bytes;
    LONG skip;  // where the source stands when the copy starts
};

class LzCopy : public testing::TestWithParam<CopyCase> {
protected:
    ScratchDirectory scratch_;
};

TEST_P(LzCopy, CopiesTheBytesAsTheyAre) {
    const std::string source = scratch_ / "source";
    const std::string destination = scratch_ / "destination";
    WriteFileBytes(source, GetParam().bytes);
    HFILE in = _lopen(source.c_str(), OF_READ);
    HFILE out = _lcreat(destination.c_str(), 0);
    ASSERT_NE(in, HFILE_ERROR);
    ASSERT_NE(out, HFILE_ERROR);
    _llseek(in, GetParam().skip, FILE_BEGIN);
    EXPECT_EQ(LZCopy(in, out), static_cast<LONG>(GetParam().bytes.size()) - GetParam().skip);
    _lclose(in);
    _lclose(out);
    EXPECT_EQ(FileBytes(destination), GetParam().bytes.substr(static_cast<std::size_t>(GetParam().skip)));
}

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, LzCopy,
                         testing::Values(CopyCase{"Empty", "", 0}, CopyCase{"Small", std::string("hello\0world", 11), 0},
                                         // The compressed files' signature is copied, not expanded.
                                         CopyCase{"CompressedSignature",
                                                  std::string("SZDD\x88\xf0\x27\x33", 8) + "AB", 0},
                                         CopyCase{"ManyChunks", Pattern(100000), 0},
                                         CopyCase{"FromThePosition", Pattern(20000), 1234}),
                         [](const testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST(LzCopyHandles, AClosedHandleIsRefusedAndNothingIsWritten) {
    ScratchDirectory scratch;
    const std::string source = scratch / "source";
    const std::string destination = scratch / "destination";
    WriteFileBytes(source, "data");
    HFILE in = _lopen(source.c_str(), OF_READ);
    HFILE out = _lcreat(destination.c_str(), 0);
    HFILE closed = _lcreat((scratch / "closed").c_str(), 0);
    _lclose(closed);
    EXPECT_EQ(LZCopy(closed, out), LZERROR_BADINHANDLE);
    EXPECT_EQ(LZCopy(in, closed), LZERROR_BADOUTHANDLE);
    HFILE readOnly = _lopen(source.c_str(), OF_READ);
    EXPECT_EQ(LZCopy(in, readOnly), LZERROR_WRITE);
    _lclose(readOnly);
    _lclose(in);
    _lclose(out);
    EXPECT_EQ(FileBytes(destination), "");
}

}  // namespace
