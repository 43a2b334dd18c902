#pragma once
#include <string>

namespace fh {

// The default decimal text of a float: whole numbers without a decimal point
// ("100", "-20"), anything else in the shortest form that reads back exactly.
std::string floatText(float v);

}  // namespace fh
