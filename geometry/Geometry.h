#pragma once

// Every geometry value type at once.
#include "geometry/Affine.h"
#include "geometry/Approx.h"
#include "geometry/Circle.h"
#include "geometry/Point.h"
#include "geometry/Polygon.h"
#include "geometry/Rad.h"
#include "geometry/Range.h"
#include "geometry/Rect.h"
#include "geometry/Sector.h"
#include "geometry/Segment.h"
#include "geometry/Size.h"
#include "geometry/UnitPoint.h"
#include "geometry/Vec.h"
