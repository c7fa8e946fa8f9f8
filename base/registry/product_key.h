#pragma once
// The product-key rule lives in the platform layer (the install extension shares it); the base
// keeps this header for its callers.
#include "platform/registry/product_key.h"
