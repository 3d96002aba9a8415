#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

class Archive;

// A position as saves hold it. It converts to and from the engine's vector.
struct MyVector3 {
    MyVector3() = default;
    MyVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    MyVector3(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    operator Vec3() const { return {x, y, z}; }

    // The text form is "1,2.5,-0.123". Parse throws unless the first three parts are numbers; TryParse only checks,
    // and wants exactly three.
    std::string ToString() const;
    static MyVector3 Parse(std::string_view buffer);
    static bool TryParse(std::string_view buffer);

    float x = 0;
    float y = 0;
    float z = 0;

    void Fields(Archive& a);
};
