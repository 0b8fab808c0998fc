#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace KorvelUtilities::Json {

class JsonReader;
class JsonWriter;

/// Writes and reads `T` in place of the standard form: for a type that needs context, or has no form of its own.
template <class T>
class JsonConverter {
public:
    using Converted = T;

    virtual ~JsonConverter() = default;

    virtual void WriteJson(const JsonWriter& writer, const T& value) const = 0;
    virtual T ReadJson(const JsonReader& reader) const = 0;
};

/// The converters in force while writing or reading. Default settings have none.
class JsonSettings {
public:
    template <class Converter>
    JsonSettings& Add(Converter converter) {
        using T = typename Converter::Converted;
        std::shared_ptr<const JsonConverter<T>> shared = std::make_shared<Converter>(std::move(converter));
        converters_.emplace_back(&typeid(T), std::move(shared));
        return *this;
    }

    template <class T>
    const JsonConverter<T>* ConverterFor() const {
        return static_cast<const JsonConverter<T>*>(Find(typeid(T)));
    }

    /// When off, reading checks types alone: no member is required, and `OnJsonRead` is not called.
    bool checksContent() const { return checksContent_; }

    JsonSettings& SetChecksContent(bool checksContent) {
        checksContent_ = checksContent;
        return *this;
    }

private:
    const void* Find(const std::type_info& type) const {
        for (const auto& [converted, converter] : converters_) {
            if (*converted == type) {
                return converter.get();
            }
        }
        return nullptr;
    }

    std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> converters_;
    bool checksContent_ = true;
};

} // namespace KorvelUtilities::Json
