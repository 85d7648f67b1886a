// The one template of the general 2D or 3D fourth-order tensors gives each variance its own
// constructors and products: the products of kind cas, the crossed products and the
// symmetrisation belong to BBBB and HHHH only, the plain product a(i,j) b(k,l) to BBHH and HHBB.

#include <gtest/gtest.h>

#include <type_traits>

#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

namespace {

// Checks, mostly at compile time, which constructors and products each variance of the general
// fourth-order tensors offers. Two detection traits turn a call that does not compile into false,
// so that the absence of a method can be asserted like its presence. Each test then builds a few
// tensors from operands with one component set and reads back products that can be worked out by
// hand.
template <class T, class = void> struct ASymetrise : std::false_type {};
// Chosen only if the call compiles on a const object; otherwise substitution fails silently and
// the primary template answers false. A method that is not const would therefore count as absent.
template <class T>
struct ASymetrise<T, std::void_t<decltype(std::declval<const T&>().Symetrise1et2_3et4())>> : std::true_type {};

// Both operands have the same type A, so false means that no product accepts that pair of types,
// not that the name itself is absent.
template <class T, class A, class = void> struct ABarre : std::false_type {};
template <class T, class A>
struct ABarre<T, A, std::void_t<decltype(T::Prod_tensoriel_barre(std::declval<const A&>(), std::declval<const A&>()))>>
    : std::true_type {};

TEST(InterfaceQ3gene, EachVarianceHasItsOwnConstructorsAndProducts)
{
  static_assert(std::is_constructible<TenseurQ3geneBBBB, int, const TenseurBB&, const TenseurBB&>::value);
  // The 3D operands may bind to a constructor taking their own class or to one taking the base
  // class; the trait does not tell which.
  static_assert(std::is_constructible<TenseurQ3geneHHHH, int, const Tenseur3HH&, const Tenseur3HH&>::value);
  // A pure variance needs the leading int that selects the kind of product, while a mixed one
  // refuses it, as asserted below.
  static_assert(!std::is_constructible<TenseurQ3geneBBBB, const TenseurBB&, const TenseurBB&>::value);
  static_assert(std::is_constructible<TenseurQ3geneBBHH, const TenseurBB&, const TenseurHH&>::value);
  static_assert(std::is_constructible<TenseurQ3geneHHBB, const Tenseur3HH&, const Tenseur3BB&>::value);
  static_assert(!std::is_constructible<TenseurQ3geneBBHH, int, const TenseurBB&, const TenseurHH&>::value);
  static_assert(ASymetrise<TenseurQ3geneBBBB>::value && ASymetrise<TenseurQ3geneHHHH>::value);
  static_assert(!ASymetrise<TenseurQ3geneBBHH>::value && !ASymetrise<TenseurQ3geneHHBB>::value);
  static_assert(ABarre<TenseurQ3geneHHHH, TenseurHH>::value && !ABarre<TenseurQ3geneHHBB, TenseurHH>::value);
  // The transpose of a mixed tensor has the other mixed variance, of a pure one its own.
  static_assert(std::is_same<decltype(std::declval<const TenseurQ3geneBBHH&>().Transpose1et2avec3et4()), TenseurHHBB&>::value);
  static_assert(std::is_same<decltype(std::declval<const TenseurQ3geneHHHH&>().Transpose1et2avec3et4()), TenseurHHHH&>::value);

  Tenseur3BB a;
  Tenseur3HH b;
  a.Coor(1, 1) = 2.;
  b.Coor(2, 1) = 3.;
  TenseurQ3geneBBHH m(a, b);
  // m(i,j,k,l) = a(i,j) b(k,l), hence a(1,1) b(2,1) = 2 * 3 = 6. The transpose exchanges the two
  // pairs, so the same 6 is found at (2,1,1,1).
  EXPECT_EQ(m(1, 1, 2, 1), 6.);
  EXPECT_EQ(m.Transpose1et2avec3et4()(2, 1, 1, 1), 6.);
  TenseurQ3geneBBBB p(2, a, a);
  // With all indices equal to 1, each factor is a(1,1) however the product pairs the indices, so 2
  // * 2 = 4 does not depend on the crossing chosen by cas.
  EXPECT_EQ(p(1, 1, 1, 1), 4.);
}

TEST(InterfaceQ2gene, EachVarianceHasItsOwnConstructorsAndProducts)
{
  static_assert(std::is_constructible<TenseurQ2geneBBBB, int, const TenseurBB&, const TenseurBB&>::value);
  static_assert(std::is_constructible<TenseurQ2geneHHHH, int, const Tenseur2HH&, const Tenseur2HH&>::value);
  static_assert(!std::is_constructible<TenseurQ2geneBBBB, const TenseurBB&, const TenseurBB&>::value);
  static_assert(std::is_constructible<TenseurQ2geneBBHH, const TenseurBB&, const TenseurHH&>::value);
  static_assert(std::is_constructible<TenseurQ2geneHHBB, const Tenseur2HH&, const Tenseur2BB&>::value);
  static_assert(!std::is_constructible<TenseurQ2geneBBHH, int, const TenseurBB&, const TenseurHH&>::value);
  static_assert(ASymetrise<TenseurQ2geneBBBB>::value && !ASymetrise<TenseurQ2geneHHBB>::value);
  static_assert(ABarre<TenseurQ2geneBBBB, TenseurBB>::value && !ABarre<TenseurQ2geneBBHH, TenseurBB>::value);
  static_assert(std::is_same<decltype(std::declval<const TenseurQ2geneHHBB&>().Transpose1et2avec3et4()), TenseurBBHH&>::value);
  static_assert(std::is_same<decltype(std::declval<const TenseurQ2geneBBBB&>().Transpose1et2avec3et4()), TenseurBBBB&>::value);

  Tenseur2BB a;
  Tenseur2HH b;
  a.Coor(1, 1) = 2.;
  b.Coor(2, 1) = 3.;
  TenseurQ2geneBBHH m(a, b);
  EXPECT_EQ(m(1, 1, 2, 1), 6.);
  // A mixed tensor takes the components of a tensor of code 20.
  TenseurQ2geneBBHH c;
  // c starts without the components of m, so the 6 read below can only have come through this
  // assignment.
  c.Affectation_trans_dimension(m, true);
  EXPECT_EQ(c(1, 1, 2, 1), 6.);
  TenseurQ2geneBBBB p(3, a, a);
  EXPECT_EQ(p(1, 1, 1, 1), 4.);
}

}  // namespace
