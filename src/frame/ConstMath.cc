/*
 * Gives the class constants the storage that C++ before C++17 requires when one is bound to a
 * reference.
 */
#include "frame/ConstMath.h"

constexpr double ConstMath::trespetit;
constexpr double ConstMath::pasmalpetit;
constexpr double ConstMath::petit;
constexpr double ConstMath::unpeupetit;
constexpr double ConstMath::unpeugrand;
constexpr double ConstMath::grand;
constexpr double ConstMath::pasmalgrand;
constexpr double ConstMath::tresgrand;
constexpr double ConstMath::Pi;
// Halving stops at 2^-53, where the sum rounds back to 1.
const double ConstMath::eps_machine = ConstMath::d_epsilon();
