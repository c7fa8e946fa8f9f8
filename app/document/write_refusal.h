#pragma once
// Why this account may not write a file it has read, in words a person can act on: the file has
// no write permission at all, its owner's, group's or others' bits leave this account out, its
// access control list does, or its file system is mounted read-only. A project that opens
// read-only for one of these says so, and so does its refused save.
#include <filesystem>
#include <string>

namespace dw::doc {

// The reason, ending in a full stop; empty when the account may write the file, or no regular
// file stands at the name.
std::wstring WriteRefusalOf(const std::filesystem::path& file);

}  // namespace dw::doc
