#ifndef DEFTRANSVERSE_H
#define DEFTRANSVERSE_H

// What the plane-stress, uniaxial-stress and plane-strain wrappers do with a transverse
// stretch ratio r (h/h0 or b/b0) for the strain measure of the law: the component of the
// 3D strain handed to the inner law, its derivative, and the strain offered to output.
// Two families are handled: Almansi (DEFORMATION_STANDART, DEFORMATION_POUTRE_PLAQUE_STANDART)
// and logarithmic (DEFORMATION_LOGARITHMIQUE, DEF_CUMUL_CORROTATIONNEL,
// DEFORMATION_CUMU_LOGARITHMIQUE). Also the inverse of the current time increment.

#include "enums/Enum_type_deformation.h"

class DefTransverse
{
 public:
  enum Famille
  {
    ALMANSI,       // component 1/2 (r^2 - 1)
    LOGARITHMIQUE  // component ln r
  };

  // True for the five measures handled.
  static bool Prise_en_compte(Enum_type_deformation type);
  // The family of the measure; any other measure prints the message, then suite ("" for
  // nothing), and stops the run.
  static Famille Famille_de(Enum_type_deformation type, const char* suite);

  // Covariant transverse component of the 3D strain: 1/2 (r^2 - 1) or ln r.
  static double Composante(Famille f, double r);
  // Its derivative in r: r or 1/r.
  static double Derivee(Famille f, double r);
  // Strain offered to output: 1/2 (1 - 1/r^2) or ln r, with r taken as 1 when it is 0
  // (a ratio never computed).
  static double Def_sortie(Famille f, double r);

  // 1/dt of the current time increment: 1/dt when |dt| >= 1e-16, else 1e16. A negative
  // increment is reported first (then suite).
  static double Inverse_pas_de_temps(const char* suite);
};

#endif
