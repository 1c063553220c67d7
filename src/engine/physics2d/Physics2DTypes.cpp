/*
 * Describes the 2D colliders to the type registry so that their properties can be read and written
 * by name. The base collider's properties are registered once and the box, circle and polygon
 * types extend it. Polygon points use a custom reader and writer because setting them can report a
 * problem.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void RegisterPhysics2DTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Abstract<Collider2D>("Collider2D")
        .Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger)
        .Property("offset", &Collider2D::GetOffset, &Collider2D::SetOffset);
    registry.Component<BoxCollider2D>("BoxCollider2D")
        .Extends<Collider2D>()
        .Property("size", &BoxCollider2D::GetSize, &BoxCollider2D::SetSize)
        .Property("edgeRadius", &BoxCollider2D::GetEdgeRadius, &BoxCollider2D::SetEdgeRadius);
    registry.Component<CircleCollider2D>("CircleCollider2D")
        .Extends<Collider2D>()
        .Property("radius", &CircleCollider2D::GetRadius, &CircleCollider2D::SetRadius);
    registry.Component<PolygonCollider2D>("PolygonCollider2D")
        .Extends<Collider2D>()
        .Custom(
            "points",
            [](PolygonCollider2D& collider, const Json& value, ReadContext& ctx) {
                std::vector<Vector2> points;
                // A failed read returns before SetPoints, so the collider keeps its previous
                // outline.
                if (!FieldTraits<std::vector<Vector2>>::Read(points, value, ctx)) return;
                const OutlineProblem problem = collider.SetPoints(std::move(points));
                // The error is reported after the points were stored, so a faulty outline still
                // replaces the old one.
                if (problem != OutlineProblem::None) ctx.Error(DescribeOutlineProblem(problem));
            },
            [](const PolygonCollider2D& collider, const WriteContext& ctx) {
                // Writes the outline as it was set, not the convex pieces derived from it.
                return FieldTraits<std::vector<Vector2>>::Write(collider.GetPoints(), ctx);
            });
}

}  // namespace engine
