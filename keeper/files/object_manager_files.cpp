// The store's data-file members: each hands the store to the reader or writer that does the work.
#include "keeper/files/light_readers.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"

bool CObjectManager::StartWritePipeData(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  // The dw:: is needed: inside the member the bare name finds the member itself, and the call
  // would recurse without end. The same holds for each forwarder below whose namespace function
  // shares its name.
  return dw::StartWritePipeData(file, errorText, dataVersion);
}

bool CObjectManager::EndWritePipeData(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  return dw::EndWritePipeData(file, errorText, dataVersion);
}

bool CObjectManager::WritePipeObject(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  // Unlike the start and end calls, this one hands over the store itself, since the objects to
  // write come from it.
  return dw::WritePipeObject(*this, file, errorText, dataVersion);
}

bool CObjectManager::WritePipeObject(dw::CEncodedWriter& file, std::wstring& errorText, dw::StringArray& warnings,
                                     int32_t dataVersion) {
  return dw::WritePipeObject(*this, file, errorText, warnings, dataVersion);
}

bool CObjectManager::ExportAllPipeObject(dw::CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion) {
  return dw::ExportAllPipeObject(*this, file, errorText, dataVersion);
}

bool CObjectManager::CreatePipeObjectFromFile(const std::wstring& path, std::wstring& message, bool merge) {
  return dw::CreatePipeObjectFromFile(*this, path, message, merge);
}

// The reader is not given the store: what it reads goes to the caller's list, and putting records
// into the store is left to the caller. ReadManhole and ReadDrawformdat work the same way.
bool CObjectManager::ReadSection(const std::wstring& path, dw::OwnedRecordList& records, std::wstring& message) {
  return dw::ReadSectionFile(path, records, message);
}

bool CObjectManager::ReadManhole(const std::wstring& path, dw::OwnedRecordList& records, std::wstring& message) {
  return dw::ReadManholeFile(path, records, message);
}

bool CObjectManager::ReadDrawformdat(const std::wstring& path, dw::OwnedRecordList& records, std::wstring& message,
                                     bool allKeys) {
  return dw::ReadDrawformdatFile(path, records, message, allKeys);
}

bool CObjectManager::GetProfileFromFile(const std::wstring& path, std::wstring& message) {
  // A header value that fails its check ends the read; the values applied before it stay.
  CFileProfile profile = m_profile;
  // The reader fills the local copy, so an exception thrown out of it leaves m_profile as it was.
  const bool ok = dw::ReadProfileFile(path, profile, message);
  // Copied back whatever ok says: a caller that wants the old profile after a false must have kept
  // its own copy.
  m_profile = profile;
  return ok;
}
