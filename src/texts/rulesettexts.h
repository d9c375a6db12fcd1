// The sentences the user reads for what the ruleset reader, its table and the tariff choice
// report as values.
#pragma once

namespace Texts {} // namespace Texts
