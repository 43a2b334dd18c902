#pragma once
// Scene text for tests of on-screen controls.
#include <string>
#include <vector>

namespace fh::test {

enum Kind { Hold, Tap };

// A 200x200 button centred at (x, y) reference pixels from the screen's
// centre; its calls poke the probes "NAME.press", "NAME.release", "NAME.click".
inline std::string button(const std::string& name, int x, int y, Kind kind,
                          const std::string& extra = "") {
    auto call = [&](const char* what) {
        return std::string(R"([{"target": ")") + name + "." + what +
               R"(", "class": "Probe", "op": "poke"}])";
    };
    std::string holds = kind == Hold ? R"("onPress": )" + call("press") + R"(, "onRelease": )" +
                                           call("release") + ","
                                     : "";
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, 0], "components": [{"class": "UiRect", "size": [200, 200, 0]},
             {"class": "Button", )" +
           holds + R"("onClick": )" + call("click") + extra + "}]}";
}

inline std::string probes(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names)
        for (const char* what : {"press", "release", "click"})
            out += R"({"name": ")" + n + "." + what + R"(", "components": [{"class": "Probe"}]},)";
    return out;
}

}  // namespace fh::test
