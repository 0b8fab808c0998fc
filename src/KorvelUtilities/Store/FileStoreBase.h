#pragma once

#include "KorvelUtilities/Security/Encryption/IEncryptor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace KorvelUtilities::Store {

/// The part of `FileStore` that does not depend on the stored type. For the main thread only.
class FileStoreBase {
public:
    FileStoreBase(const FileStoreBase&) = delete;
    FileStoreBase& operator=(const FileStoreBase&) = delete;
    virtual ~FileStoreBase() = default;

    /// Reads the file, or creates it from fresh data when it is missing. A file that the system cannot read, that is
    /// no regular file, or that is larger than the store's data can be, is logged and left exactly as it is, for it
    /// may only be out of reach for now: the store goes on with fresh data, which lasts for this run. So does all that
    /// an encryptor protects which is not lasting. Each such fault is also said on the standard error.
    void Load();

    /// Replaces the file in one step, and throws when the disk refuses. A store that holds nothing, or whose file is
    /// left alone, writes nothing.
    void Save();

    /// Writes the data as it is now on a worker. `onComplete`, or the error, comes back on the main thread.
    void SaveAsync(std::function<void()> onComplete = {});

    /// Leaves the data in memory. A missing file is no error, and a file left alone stays. A link stays too, and what
    /// it names is made as a missing file would be, unless fresh data is nothing: then only the link goes.
    void Delete();

    const std::filesystem::path& dataPath() const { return dataPath_; }
    bool enableSave() const { return enableSave_; }
    void SetEnableSave(bool enableSave) { enableSave_ = enableSave; }

protected:
    /// `maxSize` is the most that the file can hold, with room to spare: what is larger was not written by the store.
    FileStoreBase(std::filesystem::path dataPath, std::size_t maxSize, std::unique_ptr<Security::IEncryptor> encryptor);

    /// The file was read, but cannot be decrypted, is not understood, or holds no object.
    virtual void HandleDataDeserializationFailedDuringLoad() = 0;

    /// Replaces the data by fresh data, without saving.
    virtual void ResetData() = 0;

private:
    virtual std::optional<std::string> SerializeData() const = 0;
    virtual std::optional<std::string> SerializeFreshData() const = 0;

    /// Throws, leaving the data as it was, unless `text` holds an object.
    virtual void DeserializeData(std::string_view text) = 0;

    void LoadFrom(const std::string& bytes);
    std::optional<std::string> BytesToSave() const;
    bool IsEncryptorLasting() const;
    void FinishPendingSave();

    std::filesystem::path dataPath_;
    std::size_t maxSize_;
    std::unique_ptr<Security::IEncryptor> encryptor_;
    bool enableSave_ = true;
    /// Its file exists but cannot be read now, or only under a lasting key: nothing may take its place in this run.
    bool isFileLeftAlone_;
    std::jthread pendingSave_;
};

} // namespace KorvelUtilities::Store
