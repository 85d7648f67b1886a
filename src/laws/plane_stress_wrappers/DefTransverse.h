#ifndef DEFTRANSVERSE_H
#define DEFTRANSVERSE_H

// What the plane-stress, uniaxial-stress and plane-strain wrappers do with a transverse
// stretch ratio r (h/h0 or b/b0) for the strain measure of the law: the component of the
// 3D strain handed to the inner law, its derivative and its increment, the strain offered
// to output and the one reported to the elements. The transverse base vector is the unit
// normal at 0 and r times it later (g_33 = r^2), so the component is the framework's own:
// for Almansi 1/2 (g_33 - G_33), for the logarithmic measures L_3^3 g_33 with L_3^3 = ln r
// (eps_ij = L_i^k g_kj, lowered with the current metric) and the increment
// 1/2 (g_33(t+dt) - g_33(t)), as the kinematics forms them. Two families are handled:
// Almansi (DEFORMATION_STANDART, DEFORMATION_POUTRE_PLAQUE_STANDART) and logarithmic
// (DEFORMATION_LOGARITHMIQUE, DEF_CUMUL_CORROTATIONNEL, DEFORMATION_CUMU_LOGARITHMIQUE).
// Also the inverse of the current time increment.

#include "enums/Enum_type_deformation.h"

class DefTransverse
{
 public:
  enum Famille
  {
    ALMANSI,       // component 1/2 (r^2 - 1)
    LOGARITHMIQUE  // component r^2 ln r (mixed component ln r)
  };

  // True for the five measures handled.
  static bool Prise_en_compte(Enum_type_deformation type);
  // The family of the measure; any other measure prints the message, then suite ("" for
  // nothing), and stops the run.
  static Famille Famille_de(Enum_type_deformation type, const char* suite);

  // Covariant transverse component of the 3D strain: 1/2 (r^2 - 1) or r^2 ln r.
  static double Composante(Famille f, double r);
  // Its derivative in r: r or r (1 + 2 ln r).
  static double Derivee(Famille f, double r);
  // Slope factor of the local Newton on a ratio: D^{ijkk} times it is d sigma^ij / dr (kk
  // the ratio's direction), D being the inner law's tangent d sigma / d eps, which varies the
  // metric with the strain (dg = 2 deps). For a law of the mixed strain m (L_k^k or its
  // Almansi value) that is g_kk m'(r) / (1 - 2 m), exact where sigma_k^k = 0: r, or
  // r / (1 - 2 ln r) (Derivee instead would vanish at r = exp(-1/2)).
  static double Pente_newton(Famille f, double r);
  // Increment of the covariant component from the ratio r_t at t to r at t+dt:
  // 1/2 (r^2 - r_t^2) for both families (for Almansi the change of Composante).
  static double Increment(Famille f, double r, double r_t);
  // Strain offered to output: 1/2 (1 - 1/r^2) or ln r, with r taken as 1 when it is 0
  // (a ratio never computed).
  static double Def_sortie(Famille f, double r);
  // Strain reported to the elements (Eps33BH, Eps22BH): 1/2 (r^2 - 1) or ln r, so that
  // r = exp of it for the logarithmic measures.
  static double Eps_BH(Famille f, double r);

  // 1/dt of the current time increment: 1/dt when |dt| >= 1e-16, else 1e16. A negative
  // increment is reported first (then suite).
  static double Inverse_pas_de_temps(const char* suite);
};

#endif
