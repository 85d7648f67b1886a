#ifndef KV_BENCH_ECARTTANGENTES_H
#define KV_BENCH_ECARTTANGENTES_H

// Largest gap between the tangents of the general loop and of the dense kernel of one
// element, relative to the tangent's largest term (the dense kernel left on).

#include <algorithm>
#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"

template <class E>
double Ecart_tangentes(E& e, const ParaAlgoControle& pa)
{
  ElemMeca::Noyau_dense(false);
  const Mat_pleine K0 = *e.Calcul_implicit(pa).raid;
  ElemMeca::Noyau_dense(true);
  const Mat_pleine K1 = *e.Calcul_implicit(pa).raid;
  double ecart = 0., maxi = 0.;
  for (int k = 1; k <= K0.Nb_ligne(); k++)
    for (int l = 1; l <= K0.Nb_colonne(); l++) {
      ecart = std::max(ecart, std::fabs(K1(k, l) - K0(k, l)));
      maxi = std::max(maxi, std::fabs(K0(k, l)));
    }
  return ecart / maxi;
}

#endif
