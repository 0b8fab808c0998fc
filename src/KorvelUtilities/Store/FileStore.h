#pragma once

#include "KorvelUtilities/Json/VersionedSerializer.h"
#include "KorvelUtilities/Store/FileStoreBase.h"

namespace KorvelUtilities::Store {

/// Keeps one object in one file, as its versioned JSON. Callers change `data()` in place and call `Save()`.
/// A subclass says what fresh data is and what an unreadable file means.
template <class T>
class FileStore : public FileStoreBase {
public:
    using Serializer = Json::VersionedSerializer<T>;

    /// Nothing until `Load()` has run.
    std::optional<T>& data() { return data_; }
    const std::optional<T>& data() const { return data_; }

protected:
    FileStore(std::filesystem::path dataPath, std::size_t maxSize, std::shared_ptr<const Serializer> serializer,
              std::unique_ptr<Security::IEncryptor> encryptor = nullptr)
        : FileStoreBase(std::move(dataPath), maxSize, std::move(encryptor)), serializer_(std::move(serializer)) {}

    /// The data of a store whose file is missing.
    virtual std::optional<T> InitializeData() const = 0;

    void ResetData() final { data_ = InitializeData(); }

private:
    std::optional<std::string> SerializeData() const final {
        if (!data_) {
            return std::nullopt;
        }
        return serializer_->SerializeToString(*data_);
    }

    std::optional<std::string> SerializeFreshData() const final {
        const auto fresh = InitializeData();
        if (!fresh) {
            return std::nullopt;
        }
        return serializer_->SerializeToString(*fresh);
    }

    void DeserializeData(std::string_view text) final { data_ = serializer_->DeserializeFromString(text).value(); }

    std::shared_ptr<const Serializer> serializer_;
    std::optional<T> data_;
};

} // namespace KorvelUtilities::Store
