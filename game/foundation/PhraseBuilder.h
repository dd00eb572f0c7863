#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

/// One argument of a phrase, kept as the text that goes into its placeholder. Whole numbers
/// print plainly ("25"), other numbers in their shortest form ("0.5"), booleans as "true"/"false".
class PhraseArg {
public:
    PhraseArg(std::string text) : text_(std::move(text)) {}
    PhraseArg(const char* text) : text_(text ? text : "") {}
    PhraseArg(std::string_view text) : text_(text) {}
    PhraseArg(bool value) : text_(value ? "true" : "false") {}
    template <std::integral N>
        requires(!std::same_as<N, bool>)
    PhraseArg(N value) : text_(std::to_string(value)) {}
    PhraseArg(float value) : text_(FormatNumber(value)) {}
    PhraseArg(double value) : text_(FormatNumber(value)) {}

    const std::string& Text() const { return text_; }
    /// Shortest text that reads back as the same number; no trailing zeros.
    static std::string FormatNumber(double value);
    /// The same at float precision, so 0.1f prints "0.1".
    static std::string FormatNumber(float value);

private:
    std::string text_;
};

/// A phrase key of the localisation table with the values of its "{0}", "{1}"... placeholders.
/// Every text a dialog shows is passed as one.
struct PhraseBuilder {
    PhraseBuilder() = default;
    // Explicit, so a picture path is never taken for a phrase in the dialog forms.
    explicit PhraseBuilder(std::string phrase) : phrase(std::move(phrase)) {}
    explicit PhraseBuilder(const char* phrase) : phrase(phrase ? phrase : "") {}
    PhraseBuilder(std::string phrase, std::vector<PhraseArg> values);

    std::string phrase;
    /// Empty when the phrase takes no arguments.
    std::vector<std::string> args;
};
