#pragma once

#include "Anim/Shape.h"
#include "geometry/Color.h"

#include <concepts>
#include <memory>
#include <optional>

namespace Anim {

// How much of a shape is drawn, in [0, 1].
class Progressable {
public:
    virtual ~Progressable() = default;
    virtual double progress() const = 0;
    virtual void setProgress(double progress) = 0;
};

template <class T>
concept ProgressableShape = std::derived_from<T, Shape> && std::derived_from<T, Progressable>;

// A new shape with the same geometry and style and a copy of the local transform, without
// children.
class ShapeClone {
public:
    virtual ~ShapeClone() = default;
    virtual ShapePtr clone() const = 0;
};

template <class T>
concept CloneableShape = std::derived_from<T, Shape> && std::derived_from<T, ShapeClone>;

// A copy holding what is needed to put the shape back as it was, and the putting back.
class CopiesSelf {
public:
    virtual ~CopiesSelf() = default;
    virtual std::shared_ptr<CopiesSelf> copySelf() const = 0;
    // From a copy made by copySelf of a shape of the same kind.
    virtual void restore(const CopiesSelf& copy) = 0;
};

template <class T>
concept CopyingShape = std::derived_from<T, Shape> && std::derived_from<T, CopiesSelf>;

// What FlashPoint animates on a point: it reads the dot's radius and fill colour and writes the
// halo of the point's drawn state.
class FlashablePoint {
public:
    virtual ~FlashablePoint() = default;
    virtual double flashRadius() const = 0;
    virtual std::optional<Geometry::DynamicColor> flashFillColor() const = 0;
    virtual void setFlashOuterRadius(double radius) = 0;
    virtual void setFlashOuterFillColor(std::optional<Geometry::DynamicColor> color) = 0;
    virtual void setFlashOuterStrokeColor(std::optional<Geometry::DynamicColor> color) = 0;
};

template <class T>
concept FlashablePointShape = std::derived_from<T, Shape> && std::derived_from<T, FlashablePoint>;

} // namespace Anim
