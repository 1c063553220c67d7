/*
 * Converts Euler angles in degrees to quaternions and back; both directions use the order y * x *
 * z, so they must change together.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace engine {
namespace {

float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to 360.0f, so values this close to a full
    // turn become 0.
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}

}  // namespace

Quaternion QuaternionFromEuler(Vector3 degrees) {
    const Vector3 r = glm::radians(degrees);
    // Rotation about z, then x, then y: q = qy * qx * qz.
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 EulerFromQuaternion(Quaternion q) {
    const glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

}  // namespace engine
