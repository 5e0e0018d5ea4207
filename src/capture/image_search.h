#pragma once

// Where a small reference picture (the needle) occurs in a picture or in a rectangle of
// it: the first match, topmost then leftmost, reported as its centre. A needle pixel
// matches when each of blue, green and red lies within `tolerance` of it; the fuzzy forms
// let `percent` per cent of the needle's pixels fail.

#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo::capture {

// `found` is the centre of the match in haystack pixels, written only on success.
bool FindImage(const platform::Bitmap& haystack, const platform::Bitmap& needle, Point& found,
               int32_t tolerance);
bool FindImageFuzzy(const platform::Bitmap& haystack, const platform::Bitmap& needle, Point& found,
                    int32_t tolerance, int32_t percent);

// Searched in the inclusive rectangle `area` of `picture` (a window's snapshot, in window
// coordinates); `found` is in the same coordinates. What lies outside the picture is black.
bool FindImageIn(const platform::Bitmap& picture, const platform::Bitmap& needle, Point& found,
                 const Rect& area, int32_t tolerance, int32_t percent = 0);

// The same with the program's reference bitmap `number` as the needle.
bool FindResourceImage(const platform::Bitmap& picture, int32_t number, Point& found,
                       const Rect& area, int32_t tolerance);
bool FindResourceImageFuzzy(const platform::Bitmap& picture, int32_t number, Point& found,
                            const Rect& area, int32_t tolerance, int32_t percent);

// How far the needle with its centre at `centre` lies from the picture: the sum over its
// pixels of the largest channel difference; what lies outside the picture is black.
int64_t NeedleDistance(const platform::Bitmap& picture, const platform::Bitmap& needle,
                       Point centre);
// The centre within `reach` pixels of `centre`, either way, where the needle lies closest
// (topmost, then leftmost, of equals).
Point ClosestCentreNear(const platform::Bitmap& picture, const platform::Bitmap& needle,
                        Point centre, int32_t reach);

}  // namespace ventrolo::capture
