#pragma once
// Scratch folders of the tests: each test writes below the folder its test program is given
// (DW_TEST_OUT) in a folder of its own, emptied when the test asks for it, so that a test never
// sees what an earlier run or another test left behind.
#include <filesystem>
#include <string>

namespace dw::test {

// "Suite.Name" of the test that is running; empty outside a test.
std::string CurrentTestName();

// Removes `folder` with everything in it and makes it again, empty; returns it.
std::filesystem::path FreshFolder(const std::filesystem::path& folder);

// A fresh folder named after the running test below `root` (the program's DW_TEST_OUT).
std::filesystem::path ScratchFolder(const std::filesystem::path& root);

// The whole content of a file as bytes; empty when it can't be read.
std::string ReadWholeFile(const std::filesystem::path& file);

// Writes the bytes as the whole content of the file, making its folders first.
void WriteWholeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace dw::test
