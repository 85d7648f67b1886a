#ifndef TENSEURPRODUITSBASE_H
#define TENSEURPRODUITSBASE_H

// Components of a second-order tensor in another basis, through the vectors of a local
// basis. In every template i and j run over the result's dimension, k and l over the
// source's; A(k,l) is the source's operator(); b1 and b2 are the bases given; b(k)(i)
// is coordinate i of vector k. Each component of the result is set to 0 and then
// accumulated through its Coor(i, j). In a full-square loop a symmetric result gets
// each shared slot twice, the last value (i > j) being kept.
//
// From local to absolute components the base holds at least as many vectors as the
// source's dimension, each with at least the result's dimension of coordinates; from
// absolute to local the roles are exchanged.

#include <cstdlib>

// result(i,j) = sum A(k,l) b1(k)(i) b1(l)(j), for j <= i.
template <class R, class S, class B>
R& produit1(R& res, const S& A, const B& b1)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= i; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * b1(k)(i) * b1(l)(j);
    }
  return res;
}

// The same over the full square.
template <class R, class S, class B>
R& produit2(R& res, const S& A, const B& b1)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= nr; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * b1(k)(i) * b1(l)(j);
    }
  return res;
}

// result(i,j) = sum A(k,l) b2(k)(i) b1(l)(j), full square.
template <class R, class S, class B1, class B2>
R& produit3(R& res, const S& A, const B1& b1, const B2& b2)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= nr; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * b2(k)(i) * b1(l)(j);
    }
  return res;
}

// result(i,j) = sum A(k,l) b1(i)(k) b1(j)(l), for j <= i.
template <class R, class S, class B>
R& produit4(R& res, const S& A, const B& b1)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= i; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * b1(i)(k) * b1(j)(l);
    }
  return res;
}

// result(i,j) = sum A(k,l) b1(i)(k) b2(j)(l), full square.
template <class R, class S, class B1, class B2>
R& produit5(R& res, const S& A, const B1& b1, const B2& b2)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= nr; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * b1(i)(k) * b2(j)(l);
    }
  return res;
}

// The same as produit4 over the full square.
template <class R, class S, class B>
R& produit6(R& res, const S& A, const B& b1)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= nr; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * b1(i)(k) * b1(j)(l);
    }
  return res;
}

// result(i,j) = sum A(k,l) (b1(k)(i) b2(l)(j) + b2(k)(i) b1(l)(j)), full square (used by
// the law that calls an external material routine).
template <class R, class S, class B1, class B2>
R& produit_1_pourLoiUmat(R& res, const S& A, const B1& b1, const B2& b2)
{
  const int nr = std::abs(res.Dimension()), ns = std::abs(A.Dimension());
  for (int i = 1; i <= nr; ++i)
    for (int j = 1; j <= nr; ++j) {
      double& r = res.Coor(i, j);
      r = 0.;
      for (int k = 1; k <= ns; ++k)
        for (int l = 1; l <= ns; ++l) r += A(k, l) * (b1(k)(i) * b2(l)(j) + b2(k)(i) * b1(l)(j));
    }
  return res;
}

#endif
