// Whether a word is one the MagIC archive allows in a column with a controlled vocabulary.
#pragma once

#include <string_view>

namespace exchange {

enum class MagicVocabulary { Lithology, GeologicClass, GeologicType, LocationType, AgeUnit };

bool inMagicVocabulary(MagicVocabulary vocabulary, std::string_view word);

}  // namespace exchange
