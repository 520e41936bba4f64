// The languages of the interface.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(LanguageType, English, French, Dutch, Portuguese, Spanish, Turkish, Chinese, Japanese, Korean, Thai,
             Indonesian, Russian, Arabic, Italian, Vietnamese)

}  // namespace Tillory::Quornfield
