/*
 * Moves a store's data between memory and its file, with optional encryption, while subclasses
 * supply the conversion to and from text. Load, Save, SaveAsync and Delete first wait for a
 * background save, so that operations on the file happen in the order they were called. A shared
 * flag marks a file that must not be touched: saves then write nothing and Delete returns early.
 */
#include "KorvelUtilities/Store/FileStoreBase.h"

#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/Threading/MainThread.h"
#include "Platform/Core/StoredFileFault.h"

#include <system_error>

namespace KorvelUtilities::Store {

using Platform::LogKind;
using Platform::StoredFileFate;
using Threading::MainThread;

FileStoreBase::FileStoreBase(std::filesystem::path dataPath, std::size_t maxSize,
                             std::unique_ptr<Security::IEncryptor> encryptor)
    : dataPath_(std::move(dataPath)), maxSize_(maxSize), encryptor_(std::move(encryptor)),
      isFileLeftAlone_(!IsEncryptorLasting()) {}

void FileStoreBase::Load() {
    FinishPendingSave();
    // Clears the mark left by an earlier failed read, so a file that can be read again becomes
    // writable, unless the encryptor's key is only for this run.
    isFileLeftAlone_ = !IsEncryptorLasting();
    std::string bytes;
    try {
        bytes = Base::File::ReadStoredFile(dataPath_, maxSize_);
    } catch (const std::system_error& error) {
        // Comes before Save, which writes whatever data is held; a missing file is thus created
        // with the fresh data.
        ResetData();
        if (error.code() == std::errc::no_such_file_or_directory) {
            Save();
        } else {
            // The file exists but could not be read, so saving the fresh data over it would
            // destroy its contents. The mark holds until the next Load.
            isFileLeftAlone_ = true;
            Logging::KVLog::LogStoredFileFault(error, StoredFileFate::leftAsItIs);
        }
        return;
    }
    LoadFrom(bytes);
}

void FileStoreBase::Save() {
    FinishPendingSave();
    if (const auto bytes = BytesToSave()) {
        Base::File::WriteAllBytes(dataPath_, *bytes);
    }
}

void FileStoreBase::SaveAsync(std::function<void()> onComplete) {
    FinishPendingSave();
    // The path and the bytes are captured on the calling thread, so the caller may change the data
    // while the write runs.
    pendingSave_ =
        std::jthread([path = dataPath_, bytes = BytesToSave(), onComplete = std::move(onComplete)]() mutable {
            try {
                if (bytes) {
                    Base::File::WriteAllBytes(path, *bytes);
                }
            } catch (const std::exception&) {
                // An exception leaving the thread would end the program. It replaces the callback
                // instead and is thrown again when that runs, even if the caller gave no callback.
                // Save, by contrast, throws straight to its caller.
                onComplete = [error = std::current_exception()] { std::rethrow_exception(error); };
            }
            if (onComplete) {
                MainThread::Run(std::move(onComplete));
            }
        });
}

void FileStoreBase::Delete() {
    FinishPendingSave();
    if (isFileLeftAlone_) {
        return;
    }
    // symlink_status looks at the link itself, not at its target. If the check fails, the path
    // counts as no link and takes the plain removal.
    std::error_code unreadable;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(dataPath_, unreadable))) {
        Base::File::Remove(dataPath_);
        return;
    }
    // The player made the link to keep the file elsewhere, so it goes on naming the file, which holds what a missing
    // file would have been made with. A link to nothing would be left alone at the next start.
    if (auto fresh = SerializeFreshData()) {
        Base::File::WriteAllBytes(dataPath_, encryptor_ ? encryptor_->Encrypt(*fresh) : *fresh);
    } else {
        Base::File::Remove(dataPath_);
    }
}

void FileStoreBase::LoadFrom(const std::string& bytes) {
    try {
        // Decryption and parsing share one handler, so a wrong key and malformed text both end in
        // the subclass's hook below.
        DeserializeData(encryptor_ ? encryptor_->Decrypt(bytes) : bytes);
    } catch (const std::exception&) {
        // Never the error's own words, which may quote what the file holds.
        if (isFileLeftAlone_) {
            SayStoredFileFault(LogKind::Warning, "Cannot read " + dataPath_.string() + " without its key",
                               StoredFileFate::leftAsItIs);
        } else {
            SayStoredFileFault(LogKind::Warning, "Cannot understand " + dataPath_.string(), StoredFileFate::lost);
        }
        HandleDataDeserializationFailedDuringLoad();
    }
}

std::optional<std::string> FileStoreBase::BytesToSave() const {
    // No bytes means nothing is written: saving is off, the file is to be left alone, or there is
    // no data.
    auto text = enableSave_ && !isFileLeftAlone_ ? SerializeData() : std::nullopt;
    return text && encryptor_ ? encryptor_->Encrypt(*text) : text;
}

bool FileStoreBase::IsEncryptorLasting() const {
    return !encryptor_ || encryptor_->isLasting();
}

void FileStoreBase::FinishPendingSave() {
    // A store that has not saved in the background, or has already waited, has no thread to join,
    // and join would throw.
    if (pendingSave_.joinable()) {
        pendingSave_.join();
    }
}

} // namespace KorvelUtilities::Store
